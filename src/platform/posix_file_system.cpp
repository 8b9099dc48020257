#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/private_folder.h"

namespace kelvo::platform {

namespace {

[[noreturn]] void throwErrno() {
    throw fileErrorOf(errno);
}

class PosixByteFile final : public ByteFile {
  public:
    enum class Flush { OnClose, No };
    explicit PosixByteFile(int fd, Flush flush = Flush::OnClose) : fd_(fd), flush_(flush) {}
    ~PosixByteFile() override {
        if (fd_ >= 0)
            ::close(fd_);
        if (holdFd_ >= 0)
            ::close(holdFd_);
    }
    PosixByteFile(const PosixByteFile&) = delete;
    PosixByteFile& operator=(const PosixByteFile&) = delete;

    // Returns exactly `length` bytes or throws. pread may deliver less than asked: for 10 bytes at
    // offset 100, a first call giving 6 is followed by one for 4 at offset 106. A length of 0
    // makes no call at all.
    std::vector<std::uint8_t> read(std::uint64_t offset, std::size_t length) override {
        std::vector<std::uint8_t> bytes(length);
        std::size_t done = 0;
        while (done < length) {
            ssize_t n = ::pread(fd_, bytes.data() + done, length - done, position(offset, done));
            // A signal came before any byte was moved, so the same request is simply made again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throwErrno();
            // Zero means the end of the file came before the buffer was full; going round again
            // would loop forever.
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
            // No progress and no error would also repeat forever, so it is reported as a full
            // disk.
            if (n == 0)
                throw FileError(kDiskFull);
            done += static_cast<std::size_t>(n);
        }
        // Set only once the whole span is written. An empty span leaves it as it was, so it causes
        // no sync in close() and does not retire the remembered size.
        written_ = written_ || !bytes.empty();
    }

    // Holds the file until this object is destroyed, past close(), through a second
    // descriptor of its opening; false when another program holds it already. A file system
    // without locks lets nothing be held, and that is no reason to refuse the file.
    bool hold() {
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
            return errno != EWOULDBLOCK;
        holdFd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (holdFd_ < 0)
            throwErrno();
        return true;
    }

    // A file opened for reading knows its size from the look taken when it was opened.
    void rememberSize(std::uint64_t size) { sizeAtOpen_ = size; }

    std::uint64_t size() override {
        // The remembered size holds until something is written through this object; after that, or
        // when none was remembered, the system is asked.
        if (sizeAtOpen_ && !written_)
            return *sizeAtOpen_;
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            throwErrno();
        return static_cast<std::uint64_t>(info.st_size);
    }

    void truncate(std::uint64_t length) override {
        if (::ftruncate(fd_, static_cast<off_t>(length)) != 0)
            throwErrno();
    }

    void close() override {
        if (fd_ < 0)
            return;
        int fd = fd_;
        // Cleared before anything can throw, so neither the destructor nor a second close() closes
        // a number the system may have given to another file by then.
        fd_ = -1;
        // Space may run out, or the disk fail, only when the data reaches it; a file system
        // that cannot sync at all says nothing about the file.
        const int syncFailure = written_ && flush_ == Flush::OnClose ? syncError(fd) : 0;
        // The sync error is held back until here so that the descriptor is released either way.
        // After EINTR Linux has already released it, so the close is neither repeated nor
        // reported.
        if (::close(fd) != 0 && errno != EINTR)
            throwErrno();
        if (syncFailure != 0)
            throw FileError(fileErrorText(syncFailure));
    }

  private:
    static int syncError(int fd) {
        if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS)
            return 0;
        return errno;
    }
    // Where in the file the rest of a partly finished transfer goes on.
    static off_t position(std::uint64_t offset, std::size_t done) {
        return static_cast<off_t>(offset + done);
    }

    int fd_;
    int holdFd_ = -1;
    Flush flush_;
    bool written_ = false;
    std::optional<std::uint64_t> sizeAtOpen_;
};

// Whether this process acts with the group's rights, so it may give a file that group.
bool inGroup(gid_t group) {
    // Asked separately because getgroups() need not list the effective group.
    if (group == ::getegid())
        return true;
    // A size of 0 only asks for the number of groups. If that fails, the -1 makes the second call
    // fail too, and the answer is no.
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(std::size_t(std::max(count, 0)));
    const int filled = ::getgroups(count, groups.data());
    return filled > 0 &&
           std::find(groups.begin(), groups.begin() + filled, group) != groups.begin() + filled;
}

// The folder that holds the entry: "a/b.ico" gives "a", "b.ico" gives "." and "/b.ico" gives "/",
// where cutting at the slash would leave an empty name.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Extended attributes a new file would not have, such as an access list or a user's own;
// the security labels the system gives every new file do not count.
bool hasOwnAttributes(const std::string& path) {
    const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
    if (size <= 0)
        return false;
    std::string names(std::size_t(size), '\0');
    const ssize_t filled = ::listxattr(path.c_str(), names.data(), names.size());
    // There were names a moment ago but the list cannot be read now, perhaps because it grew;
    // assuming attributes worth keeping is the cautious answer.
    if (filled < 0)
        return true;
    const std::string_view list(names.data(), std::size_t(filled));
    // The names lie end to end, each closed by a zero byte. In "security.selinux", "user.tag" the
    // first ends at 16 and is passed over, the second starts at 17 and gives true.
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::min(list.find('\0', at), list.size());
        if (!list.substr(at, end - at).starts_with("security."))
            return true;
        at = end + 1;
    }
    return false;
}

// What the system says of an opened file, which must be a regular one: a folder is refused
// as any unopenable file is, a pipe or a device by its name.
struct stat regularFileStatus(int fd, const std::string& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throwErrno();
    if (S_ISDIR(info.st_mode))
        throw FileError(kFileAccessDenied, FileFailure::Folder);
    if (!S_ISREG(info.st_mode))
        throw FileError(notAFileText(path), FileFailure::NotAFile);
    return info;
}

// A plain file of this user's opened for reading, a link not followed; fd is -1 for anything
// else. Only its name is looked at before it is opened, so no device is ever opened.
struct OwnFileOpening {
    explicit OwnFileOpening(const std::string& path) {
        if (!ownPlainFile(::lstat(path.c_str(), &info)))
            return;
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 && !ownPlainFile(::fstat(fd, &info))) {
            ::close(fd);
            fd = -1;
        }
    }
    ~OwnFileOpening() {
        if (fd >= 0)
            ::close(fd);
    }
    OwnFileOpening(const OwnFileOpening&) = delete;
    OwnFileOpening& operator=(const OwnFileOpening&) = delete;
    bool ownPlainFile(int statResult) const {
        return statResult == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    }

    struct stat info {};
    int fd = -1;
};

}  // namespace

std::unique_ptr<ByteFile> PosixFileSystem::openRead(const std::string& path) {
    // Without O_NONBLOCK a pipe would wait for a writer forever; a file ignores it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throwErrno();
    auto file = std::make_unique<PosixByteFile>(fd);
    // The file object already owns the descriptor here, so a refusal by regularFileStatus() closes
    // it.
    file->rememberSize(static_cast<std::uint64_t>(regularFileStatus(fd, path).st_size));
    return file;
}

void PosixFileSystem::writeScratch(const std::string& path, std::span<const std::uint8_t> bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 && errno == ENXIO)
        throw FileError(notAFileText(path));
    if (fd < 0)
        throwErrno();
    PosixByteFile file(fd, PosixByteFile::Flush::No);
    const struct stat info = regularFileStatus(fd, path);
    // What the program holds is written into no one else's file.
    if (info.st_uid != ::geteuid())
        throw FileError(kFileAccessDenied);
    file.write(0, bytes);
    // Cutting at the length the file already has still costs the file system a journal
    // entry, and a scratch file is mostly rewritten at its old length.
    if (std::uint64_t(info.st_size) > bytes.size())
        file.truncate(bytes.size());
    file.close();
}

std::unique_ptr<ByteFile> PosixFileSystem::create(const std::string& path) {
    // An existing file is emptied at once, before any new byte is written. O_NOFOLLOW makes the
    // open fail when the last part of the path is a symbolic link.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throwErrno();
    return std::make_unique<PosixByteFile>(fd);
}

std::unique_ptr<ByteFile> PosixFileSystem::createNew(const std::string& path, NewFile kind) {
    const mode_t mode = kind == NewFile::Private ? 0600 : 0644;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST)
        return nullptr;
    if (fd < 0)
        throwErrno();
    auto file = std::make_unique<PosixByteFile>(fd);
    // Another editor removing a leftover of this name may have taken the file between its
    // making and its hold; it is gone or going, and the name counts as taken.
    struct stat info {};
    if (!file->hold() || ::fstat(fd, &info) != 0 || info.st_nlink == 0)
        return nullptr;
    return file;
}

std::unique_ptr<ByteFile> PosixFileSystem::openWrite(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    // A pipe with no reader refuses a writer that will not wait.
    if (fd < 0 && errno == ENXIO)
        throw FileError(notAFileText(path), FileFailure::NotAFile);
    if (fd < 0)
        throwErrno();
    auto file = std::make_unique<PosixByteFile>(fd);
    regularFileStatus(fd, path);
    return file;
}

bool PosixFileSystem::mayWrite(const std::string& path) {
    // AT_EACCESS asks for the effective user and group, the ones an open would be judged by.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Tells whether putting a new file in this one's place by a rename would lose nothing. A path that
// cannot be examined counts as having nothing to lose.
bool PosixFileSystem::renameKeepsFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return true;
    // Other hard links would go on naming the old contents, and extended attributes would stay
    // behind with the old file.
    if (info.st_nlink != 1 || hasOwnAttributes(path))
        return false;
    // A rename changes the folder, not the file, so it is the folder that must be writable and
    // searchable.
    if (::faccessat(AT_FDCWD, folderOf(path).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    // The new file must be able to get the same owner and group: root may give any, others only
    // their own user and a group they belong to.
    return ::geteuid() == 0 || (info.st_uid == ::geteuid() && inGroup(info.st_gid));
}

std::string PosixFileSystem::makePrivateFolder(const std::string& path) {
    return platform::makePrivateFolder(path);
}

bool PosixFileSystem::makeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    throwErrno();
}

void PosixFileSystem::removeFolder(const std::string& path) {
    if (::rmdir(path.c_str()) != 0)
        throwErrno();
}

std::optional<EntryKind> PosixFileSystem::entryKind(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    if (S_ISREG(info.st_mode))
        return EntryKind::File;
    if (S_ISDIR(info.st_mode))
        return EntryKind::Folder;
    return S_ISLNK(info.st_mode) ? EntryKind::Link : EntryKind::Other;
}

std::vector<FolderEntry> PosixFileSystem::listFolder(const std::string& path) {
    struct Closer {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    const std::unique_ptr<DIR, Closer> folder(::opendir(path.c_str()));
    if (!folder)
        throwErrno();
    std::vector<FolderEntry> entries;
    errno = 0;
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            entries.push_back({name, entryKind(path + "/" + name).value_or(EntryKind::Other)});
        errno = 0;
    }
    if (errno != 0)
        throwErrno();
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

void PosixFileSystem::makeSymbolicLink(const std::string& target, const std::string& path) {
    if (::symlink(target.c_str(), path.c_str()) != 0)
        throwErrno();
}

// Syncs the folder's entries, so that a creation or rename in it lasts through a crash. This is
// best effort: failures are ignored.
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
    // An inode number is unique only within its device, so both are needed; paths that reach one
    // file through links give the same pair.
    return FileId{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

std::optional<FileStamp> PosixFileSystem::fileStamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    // Whole nanoseconds, so 2 s and 5 ns become 2000000005. The change time is kept beside the
    // modification time because programs can set the latter back.
    const auto ns = [](const timespec& t) {
        return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return FileStamp{{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)},
                     std::uint64_t(info.st_size),
                     ns(info.st_mtim),
                     ns(info.st_ctim)};
}

void PosixFileSystem::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0)
        throwErrno();
}

bool PosixFileSystem::isHeld(const std::string& path) {
    const OwnFileOpening opening(path);
    return opening.fd >= 0 && ::flock(opening.fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

bool PosixFileSystem::removeUnheldFile(const std::string& path) {
    const OwnFileOpening opening(path);
    if (opening.fd < 0)
        return false;
    // Held while the name goes, so a writer that made a file of that name meanwhile finds it
    // gone once it holds it.
    if (::flock(opening.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat named {};
    return ::lstat(path.c_str(), &named) == 0 && named.st_dev == opening.info.st_dev &&
           named.st_ino == opening.info.st_ino && ::unlink(path.c_str()) == 0;
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
    // Replaces an existing `to` in one step, but fails when the two paths lie on different file
    // systems.
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throwErrno();
}

bool PosixFileSystem::renameToFreeName(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // A file system that cannot refuse to replace on a rename still refuses a new link.
    if (errno != EINVAL && errno != ENOSYS)
        throwErrno();
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            return false;
        throwErrno();
    }
    ::unlink(from.c_str());
    return true;
}

std::string PosixFileSystem::currentDirectory() {
    std::string buffer(256, '\0');
    // ERANGE means the path did not fit, so the buffer doubles from 256 to 512 and on; another
    // error is thrown.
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
    // realpath() allocates the result, hence the free above. A path it cannot resolve, such as one
    // that does not exist yet, comes back unchanged.
    return resolved ? std::string(resolved.get()) : path;
}

void PosixFileSystem::copyPermissions(const std::string& from, const std::string& to) {
    struct stat info {};
    if (::stat(from.c_str(), &info) != 0)
        return;
    // The mask drops the file type from st_mode and keeps the permission, set-ID and sticky bits.
    if (::chmod(to.c_str(), info.st_mode & 07777) != 0)
        throwErrno();
}

void PosixFileSystem::copyOwner(const std::string& from, const std::string& to) {
    struct stat wanted {};
    struct stat has {};
    if (::stat(from.c_str(), &wanted) != 0)
        return;
    if (::lstat(to.c_str(), &has) != 0)
        throwErrno();
    // Skipping a change that is not needed spares a process without the right to change owners a
    // needless error. A real change may clear set-ID bits, so permissions are best copied
    // afterwards.
    if (has.st_uid == wanted.st_uid && has.st_gid == wanted.st_gid)
        return;
    if (::fchownat(AT_FDCWD, to.c_str(), wanted.st_uid, wanted.st_gid, AT_SYMLINK_NOFOLLOW) != 0)
        throwErrno();
}

}  // namespace kelvo::platform
