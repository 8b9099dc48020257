/*
 * Keeps each file as a byte vector in a map keyed by its full path, and hands out handles that
 * read and write that vector in place. Opening, removing and renaming go through one lookup that
 * throws when the name is absent, while creating adds the name or empties it. Nothing is buffered,
 * so a write shows at once through other handles on the same name.
 */
#include "memory_file_system.h"

#include <algorithm>

#include "platform/file_error.h"

namespace kelvo::fuzz {

namespace {

// Adding other names leaves bytes_ valid, as std::map does not move its elements, but a handle
// must not be used once its name is removed or renamed.
class MemoryByteFile final : public platform::ByteFile {
  public:
    explicit MemoryByteFile(MemoryFileSystem::Bytes& bytes) : bytes_(bytes) {}

    std::vector<std::uint8_t> read(std::uint64_t offset, std::size_t length) override {
        // Compares with what is left, so offset plus length cannot wrap round: of 10 bytes, offset
        // 8 and length 3 throws, since 3 > 2.
        if (offset > bytes_.size() || length > bytes_.size() - offset)
            throw platform::FileError(platform::kReadBeyondEnd);
        const auto from = bytes_.begin() + std::ptrdiff_t(offset);
        return {from, from + std::ptrdiff_t(length)};
    }

    void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        const std::size_t end = std::size_t(offset) + bytes.size();
        // A gap is filled with zeros: one byte at offset 5 of a 2-byte file makes it 6 long.
        if (bytes_.size() < end)
            bytes_.resize(end);
        std::copy(bytes.begin(), bytes.end(), bytes_.begin() + std::ptrdiff_t(offset));
    }

    std::uint64_t size() override { return bytes_.size(); }
    void truncate(std::uint64_t length) override { bytes_.resize(std::size_t(length)); }
    void close() override {}

  private:
    MemoryFileSystem::Bytes& bytes_;
};

}  // namespace

MemoryFileSystem::Bytes& MemoryFileSystem::existing(const std::string& path) {
    const auto found = files_.find(path);
    if (found == files_.end())
        throw platform::FileError(platform::kFileNotFound);
    return found->second;
}

std::unique_ptr<platform::ByteFile> MemoryFileSystem::openRead(const std::string& path) {
    return std::make_unique<MemoryByteFile>(existing(path));
}

std::unique_ptr<platform::ByteFile> MemoryFileSystem::create(const std::string& path) {
    Bytes& bytes = files_[path];
    bytes.clear();
    return std::make_unique<MemoryByteFile>(bytes);
}

std::unique_ptr<platform::ByteFile> MemoryFileSystem::openWrite(const std::string& path) {
    return std::make_unique<MemoryByteFile>(existing(path));
}

void MemoryFileSystem::remove(const std::string& path) {
    // Called for its throw; erase alone would pass over a missing name.
    existing(path);
    files_.erase(path);
}

void MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    Bytes moved = std::move(existing(from));
    // Erased before the store, so renaming a file to its own name keeps it.
    files_.erase(from);
    files_[to] = std::move(moved);
}

std::vector<platform::FolderEntry> MemoryFileSystem::listFolder(const std::string& path) {
    std::vector<platform::FolderEntry> entries;
    // The closing slash keeps /ab out of /a; a further slash marks a deeper file, so /a/b/c is not
    // listed for /a.
    const std::string prefix = path + "/";
    for (const auto& [name, bytes] : files_)
        if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
            entries.push_back({name.substr(prefix.size()), platform::EntryKind::File});
    return entries;
}

void MemoryFileSystem::makeSymbolicLink(const std::string&, const std::string&) {
    throw platform::FileError(platform::kFileAccessDenied);
}

}  // namespace kelvo::fuzz
