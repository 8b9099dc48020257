#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>

#include <cerrno>
#include <cstdio>

#include "platform/file_error.h"
#include "platform/file_system.h"

namespace kelvo::platform {

namespace {

[[noreturn]] void throwErrno() {
    throw FileError(fileErrorText(errno));
}

class PosixByteFile final : public ByteFile {
  public:
    enum class Flush { OnClose, No };
    explicit PosixByteFile(int fd, Flush flush = Flush::OnClose) : fd_(fd), flush_(flush) {}
    ~PosixByteFile() override {
        if (fd_ >= 0)
            ::close(fd_);
    }
    PosixByteFile(const PosixByteFile&) = delete;
    PosixByteFile& operator=(const PosixByteFile&) = delete;

    std::vector<std::uint8_t> read(std::uint64_t offset, std::size_t length) override {
        std::vector<std::uint8_t> bytes(length);
        std::size_t done = 0;
        while (done < length) {
            ssize_t n = ::pread(fd_, bytes.data() + done, length - done, position(offset, done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throwErrno();
            if (n == 0)
                throw FileError(kReadBeyondEnd);
            done += static_cast<std::size_t>(n);
        }
        return bytes;
    }

    void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            errno = 0;
            ssize_t n =
                ::pwrite(fd_, bytes.data() + done, bytes.size() - done, position(offset, done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throwErrno();
            if (n == 0)
                throw FileError(kDiskFull);
            done += static_cast<std::size_t>(n);
        }
        written_ = written_ || !bytes.empty();
    }

    std::uint64_t size() override {
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            throwErrno();
        return static_cast<std::uint64_t>(info.st_size);
    }

    // Ends the file at `length`, dropping whatever an older, longer file left beyond it.
    void cutAt(std::uint64_t length) {
        if (::ftruncate(fd_, static_cast<off_t>(length)) != 0)
            throwErrno();
    }

    void close() override {
        if (fd_ < 0)
            return;
        int fd = fd_;
        fd_ = -1;
        // Space may only run out when the data reaches the disk; other sync failures (a
        // file system that cannot sync) say nothing about the file.
        bool full = written_ && flush_ == Flush::OnClose && ::fsync(fd) != 0 &&
                    (errno == ENOSPC || errno == EDQUOT);
        if (::close(fd) != 0 && errno != EINTR)
            throwErrno();
        if (full)
            throw FileError(kDiskFull);
    }

  private:
    static off_t position(std::uint64_t offset, std::size_t done) {
        return static_cast<off_t>(offset + done);
    }

    int fd_;
    Flush flush_;
    bool written_ = false;
};

}  // namespace

std::unique_ptr<ByteFile> PosixFileSystem::openRead(const std::string& path) {
    // Without O_NONBLOCK a pipe would wait for a writer forever; a file ignores it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throwErrno();
    auto file = std::make_unique<PosixByteFile>(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throwErrno();
    if (S_ISDIR(info.st_mode))
        throw FileError(kFileAccessDenied);
    if (!S_ISREG(info.st_mode))
        throw FileError(notAFileText(path));
    return file;
}

void PosixFileSystem::writeScratch(const std::string& path, std::span<const std::uint8_t> bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throwErrno();
    PosixByteFile file(fd, PosixByteFile::Flush::No);
    file.write(0, bytes);
    file.cutAt(bytes.size());
    file.close();
}

std::unique_ptr<ByteFile> PosixFileSystem::create(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throwErrno();
    return std::make_unique<PosixByteFile>(fd);
}

std::unique_ptr<ByteFile> PosixFileSystem::createNew(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST)
        return nullptr;
    if (fd < 0)
        throwErrno();
    return std::make_unique<PosixByteFile>(fd);
}

bool PosixFileSystem::mayWrite(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

void PosixFileSystem::flushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool PosixFileSystem::fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<FileId> PosixFileSystem::fileId(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileId{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

void PosixFileSystem::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0)
        throwErrno();
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throwErrno();
}

std::string PosixFileSystem::currentDirectory() {
    std::string buffer(256, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            throwErrno();
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    return buffer;
}

std::string PosixFileSystem::resolveLinks(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                         &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

void PosixFileSystem::copyPermissions(const std::string& from, const std::string& to) {
    struct stat info {};
    if (::stat(from.c_str(), &info) != 0)
        return;
    if (::chmod(to.c_str(), info.st_mode & 07777) != 0)
        throwErrno();
}

}  // namespace kelvo::platform
