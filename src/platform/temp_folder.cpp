#include "platform/temp_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/file_error.h"
#include "platform/private_folder.h"

namespace kelvo::platform {

namespace {

constexpr const char* kLockStem = "kelvo-editor-";
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kBitmapStem = "temp ";
constexpr const char* kBitmapSuffix = ".bmp";

[[noreturn]] void throwErrno() {
    throw FileError(fileErrorText(errno));
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isLockName(const std::string& name) {
    const std::string bare = name.starts_with('.') ? name.substr(1) : name;
    return bare.starts_with(kLockStem) && endsWith(bare, kLockSuffix);
}

// A temporary bitmap's name in the folder itself, never one reaching elsewhere ("/", "..").
bool isBitmapName(const std::string& name) {
    return name.starts_with(kBitmapStem) && endsWith(name, kBitmapSuffix) &&
           name.find('/') == std::string::npos;
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// A sweeper may have removed a lock file between its creation and its locking.
bool stillLinked(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// A new lock file, locked, under a name no other process has: "kelvo-editor-PID-XXXXXX.lock".
int createLock(const std::string& folder, const std::string& prefix, std::string& path) {
    for (;;) {
        std::string name = folder + "/" + prefix + kLockStem + std::to_string(::getpid()) +
                           "-XXXXXX" + kLockSuffix;
        const int fd = ::mkostemps(name.data(), 5, O_APPEND | O_CLOEXEC);
        if (fd < 0)
            throwErrno();
        if (::flock(fd, LOCK_EX) == 0 && stillLinked(fd, name)) {
            path = name;
            return fd;
        }
        ::close(fd);
    }
}

// The names a lock file notes as claimed: records "+name\0" and "-name\0", in order, only
// ever appended; a record still being written is not counted, nor is a name that is not a
// temporary bitmap's.
std::set<std::string> notedNames(int fd) {
    std::string bytes;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n <= 0)
            break;
        bytes.append(buffer, std::size_t(n));
        at += n;
    }
    std::set<std::string> names;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find('\0', at);
        if (end == std::string::npos)
            break;
        const std::string name = bytes.substr(at + 1, end - at - 1);
        if (bytes[at] == '+' && isBitmapName(name))
            names.insert(name);
        else
            names.erase(name);
        at = end + 1;
    }
    return names;
}

void note(int fd, char sign, const std::vector<std::string>& names) {
    std::string records;
    for (const std::string& name : names) records += sign + name + '\0';
    // One write to a file opened for appending, so a reader sees whole records in order.
    if (::write(fd, records.data(), records.size()) != ssize_t(records.size()))
        throwErrno();
}

// Whether an opened lock file is one an editor of this user's made: a plain file of theirs.
bool isOwnLock(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// Calls `visit` with each lock file of this user's in `folder` but `own`, open for reading
// and writing, and whether its editor still runs (it holds its lock then).
void forEachLock(const std::string& folder, const std::string& own,
                 const std::function<void(const std::string&, int, bool)>& visit) {
    for (const std::string& name : entriesOf(folder)) {
        const std::string path = folder + "/" + name;
        if (!isLockName(name) || path == own)
            continue;
        const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (!isOwnLock(fd)) {
            ::close(fd);
            continue;
        }
        const bool running = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        visit(path, fd, running);
        ::close(fd);
    }
}

// The names noted by the editors of `folder` that still run, but for `own` and `skip`.
std::set<std::string> heldByOthers(const std::string& folder, const std::string& own,
                                   const std::string& skip = {}) {
    std::set<std::string> held;
    forEachLock(folder, own, [&](const std::string& path, int fd, bool running) {
        if (running && path != skip)
            held.merge(notedNames(fd));
    });
    return held;
}

// Empties and removes a folder of this user's; a link in its place is not followed.
void removeFolder(const std::string& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return;
    for (const std::string& name : entriesOf(folder)) removeOwnFile(folder + "/" + name);
    ::rmdir(folder.c_str());
}

std::string stemOf(const std::string& lockPath) {
    return lockPath.substr(0, lockPath.size() - std::string(kLockSuffix).size());
}

// Removes what editors that no longer run left in a shared folder. Their bitmaps are claimed
// for the removal first, so an editor taking one of them over at the same moment keeps it.
void sweepShared(const std::string& folder, const std::string& own, int ownFd) {
    forEachLock(folder, own, [&](const std::string& path, int fd, bool running) {
        if (running || !stillLinked(fd, path))
            return;
        const std::set<std::string> noted = notedNames(fd);
        const std::vector<std::string> names(noted.begin(), noted.end());
        note(ownFd, '+', names);
        const std::set<std::string> held = heldByOthers(folder, own, path);
        for (const std::string& name : names)
            if (!held.contains(name))
                removeOwnFile(folder + "/" + name);
        note(ownFd, '-', names);
        ::unlink(path.c_str());
    });
}

// Removes the folders of processes that no longer run, each beside its lock file.
void sweepPrivate(const std::string& root, const std::string& own) {
    forEachLock(root, own, [](const std::string& path, int fd, bool running) {
        if (running || !stillLinked(fd, path))
            return;
        removeFolder(stemOf(path));
        ::unlink(path.c_str());
    });
}

// A temporary bitmap this editor made, known by its inode.
struct MadeFile {
    std::string path;
    ino_t inode;
};

// A new, empty file private to the user; none, with errno set, if the name is taken.
std::optional<MadeFile> createExclusively(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    ::fstat(fd, &info);
    ::close(fd);
    return MadeFile{path, info.st_ino};
}

// Removes the files made, unless another has put a file of its own under the name since.
void removeMade(const std::vector<MadeFile>& made) {
    for (const MadeFile& file : made) {
        struct stat info {};
        if (::lstat(file.path.c_str(), &info) == 0 && info.st_ino == file.inode)
            ::unlink(file.path.c_str());
    }
}

}  // namespace

bool NoTempFolder::claim(const std::vector<std::string>&) {
    throw FileError(reason_);
}

SharedTempFolder::SharedTempFolder(std::string path, std::string lockPath, int lockFd,
                                   bool ownFolder)
    : path_(std::move(path)),
      lockPath_(std::move(lockPath)),
      lockFd_(lockFd),
      ownFolder_(ownFolder) {}

std::unique_ptr<SharedTempFolder> SharedTempFolder::open(const std::string& folder) {
    std::string lockPath;
    const int fd = createLock(folder, ".", lockPath);
    std::unique_ptr<SharedTempFolder> opened(new SharedTempFolder(folder, lockPath, fd, false));
    sweepShared(folder, lockPath, fd);
    return opened;
}

std::unique_ptr<SharedTempFolder> SharedTempFolder::openPrivate(const std::string& wanted) {
    const std::string root = makePrivateFolder(wanted);
    std::string lockPath;
    const int fd = createLock(root, "", lockPath);
    sweepPrivate(root, lockPath);
    const std::string own = stemOf(lockPath);
    if (::mkdir(own.c_str(), 0700) != 0) {
        const int error = errno;
        ::unlink(lockPath.c_str());
        ::close(fd);
        throw FileError(fileErrorText(error));
    }
    return std::unique_ptr<SharedTempFolder>(new SharedTempFolder(own, lockPath, fd, true));
}

SharedTempFolder::~SharedTempFolder() {
    if (ownFolder_)
        removeFolder(path_);
    else
        for (const std::string& name : notedNames(lockFd_)) removeOwnFile(path_ + "/" + name);
    ::unlink(lockPath_.c_str());
    ::close(lockFd_);
}

bool SharedTempFolder::claim(const std::vector<std::string>& names) {
    if (!std::all_of(names.begin(), names.end(), isBitmapName))
        throw std::invalid_argument("not the name of a temporary bitmap");
    // Noted before the files are made: of two editors after the same name, the later to
    // look always sees the other's note.
    note(lockFd_, '+', names);
    std::vector<MadeFile> made;
    const auto giveUp = [&] {
        removeMade(made);
        note(lockFd_, '-', names);
    };
    for (const std::string& name : names) {
        const std::optional<MadeFile> file = createExclusively(path_ + "/" + name);
        if (file) {
            made.push_back(*file);
            continue;
        }
        const int error = errno;
        giveUp();
        // Whoever made the file under that name, the editor writes only files it made.
        if (error == EEXIST)
            return false;
        throw FileError(fileErrorText(error));
    }
    // Another editor may hold a name whose file is gone for a moment, as while an import
    // replaces it; a folder of this editor's own has no other.
    if (ownFolder_)
        return true;
    const std::set<std::string> held = heldByOthers(path_, lockPath_);
    if (std::any_of(names.begin(), names.end(),
                    [&](const std::string& n) { return held.contains(n); })) {
        giveUp();
        return false;
    }
    return true;
}

void SharedTempFolder::release(const std::vector<std::string>& names) {
    for (const std::string& name : names) removeOwnFile(path_ + "/" + name);
    note(lockFd_, '-', names);
}

}  // namespace kelvo::platform
