#include "faulty_file_system.h"

#include "platform/file_error.h"

namespace kelvo::platform {

namespace {

class FaultyByteFile final : public ByteFile {
  public:
    FaultyByteFile(FaultyFileSystem& owner, std::unique_ptr<ByteFile> inner, std::string path)
        : owner_(owner), inner_(std::move(inner)), path_(std::move(path)) {}

    std::vector<std::uint8_t> read(std::uint64_t offset, std::size_t length) override {
        owner_.tick(path_, false);
        return inner_->read(offset, length);
    }
    void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        owner_.tick(path_, true);
        inner_->write(offset, bytes);
    }
    std::uint64_t size() override { return inner_->size(); }
    void close() override {
        if (closed_)
            return;
        closed_ = true;
        owner_.tick(path_, false);
        inner_->close();
    }

  private:
    FaultyFileSystem& owner_;
    std::unique_ptr<ByteFile> inner_;
    std::string path_;
    bool closed_ = false;
};

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void FaultyFileSystem::failOperation(int n, std::string text) {
    failAt_ = n > 0 ? count_ + n : 0;
    failText_ = std::move(text);
}

void FaultyFileSystem::failWritesTo(std::string suffix, std::string text) {
    writeSuffix_ = std::move(suffix);
    writeText_ = std::move(text);
}

void FaultyFileSystem::tick(const std::string& path, bool isWrite) {
    ++count_;
    if (count_ == failAt_) {
        failAt_ = 0;
        throw FileError(failText_);
    }
    if (isWrite && !writeText_.empty() && endsWith(path, writeSuffix_)) {
        throw FileError(writeText_);
    }
}

std::unique_ptr<ByteFile> FaultyFileSystem::openRead(const std::string& path) {
    tick(path, false);
    return std::make_unique<FaultyByteFile>(*this, inner_.openRead(path), path);
}

std::unique_ptr<ByteFile> FaultyFileSystem::create(const std::string& path) {
    tick(path, false);
    return std::make_unique<FaultyByteFile>(*this, inner_.create(path), path);
}

void FaultyFileSystem::writeScratch(const std::string& path, std::span<const std::uint8_t> bytes) {
    tick(path, false);
    tick(path, true);
    tick(path, false);
    inner_.writeScratch(path, bytes);
}

std::unique_ptr<ByteFile> FaultyFileSystem::createNew(const std::string& path) {
    tick(path, false);
    std::unique_ptr<ByteFile> inner = inner_.createNew(path);
    if (!inner)
        return nullptr;
    return std::make_unique<FaultyByteFile>(*this, std::move(inner), path);
}

bool FaultyFileSystem::fileExists(const std::string& path) {
    return inner_.fileExists(path);
}

void FaultyFileSystem::remove(const std::string& path) {
    tick(path, false);
    inner_.remove(path);
}

void FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    tick(from, false);
    inner_.rename(from, to);
}

std::string FaultyFileSystem::currentDirectory() {
    return inner_.currentDirectory();
}

std::string FaultyFileSystem::resolveLinks(const std::string& path) {
    return inner_.resolveLinks(path);
}

void FaultyFileSystem::copyPermissions(const std::string& from, const std::string& to) {
    tick(to, false);
    inner_.copyPermissions(from, to);
}

}  // namespace kelvo::platform
