#include "platform/temp_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <set>
#include <stdexcept>

#include "platform/file_error.h"
#include "platform/lock_notes.h"
#include "platform/other_editors.h"
#include "platform/private_folder.h"

namespace kelvo::platform {

namespace {

[[noreturn]] void throwErrno() {
    throw FileError(fileErrorText(errno));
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

// Calls `visit` with each lock file of this user's in `folder` but `own`, open for reading
// and writing, and whether its editor still runs (it holds its lock then).
void forEachLock(const std::string& folder, const std::string& own,
                 const std::function<void(const std::string&, int, bool)>& visit) {
    for (const std::string& name : namesIn(folder)) {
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
    for (const std::string& name : namesIn(folder)) removeOwnFile(folder + "/" + name);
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

// The files one claim made, held open until it ends, so that giving up removes only those.
class MadeFiles {
  public:
    MadeFiles() = default;
    ~MadeFiles() {
        for (const Made& file : made_) ::close(file.fd);
    }
    MadeFiles(const MadeFiles&) = delete;
    MadeFiles& operator=(const MadeFiles&) = delete;

    // A new, empty file private to the user; false, with errno set, if it cannot be made
    // (EEXIST: the name is taken).
    bool create(const std::string& path) {
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        try {
            made_.push_back({path, fd});
        } catch (...) {
            ::close(fd);
            throw;
        }
        return true;
    }

    // Removes the files made, unless another has put a file of its own under a name since.
    void remove() const {
        for (const Made& file : made_) {
            struct stat held {};
            struct stat named {};
            if (::fstat(file.fd, &held) == 0 && ::lstat(file.path.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                ::unlink(file.path.c_str());
        }
    }

  private:
    struct Made {
        std::string path;
        int fd;
    };
    std::vector<Made> made_;
};

}  // namespace

bool NoTempFolder::claim(const std::vector<std::string>&) {
    throw FileError(reason_);
}

SharedTempFolder::SharedTempFolder(std::string path, std::string lockPath, int lockFd,
                                   bool ownFolder)
    : path_(std::move(path)),
      lockPath_(std::move(lockPath)),
      lockFd_(lockFd),
      ownFolder_(ownFolder) {
    if (!ownFolder_)
        others_ = std::make_unique<OtherEditors>(path_, lockPath_);
}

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
    // look always sees the other's note. In a folder of its own the editor is alone.
    if (!ownFolder_)
        note(lockFd_, '+', names);
    MadeFiles made;
    const auto giveUp = [&] {
        made.remove();
        if (!ownFolder_)
            note(lockFd_, '-', names);
    };
    for (const std::string& name : names) {
        if (made.create(path_ + "/" + name))
            continue;
        const int error = errno;
        giveUp();
        // Whoever made the file under that name, the editor writes only files it made.
        if (error == EEXIST)
            return false;
        throw FileError(fileErrorText(error));
    }
    // Another editor may hold a name whose file is gone for a moment, as while an import
    // replaces it.
    if (!ownFolder_ && others_->noteAny(names)) {
        giveUp();
        return false;
    }
    return true;
}

void SharedTempFolder::release(const std::vector<std::string>& names) {
    for (const std::string& name : names) removeOwnFile(path_ + "/" + name);
    giveBack(names);
}

void SharedTempFolder::giveBack(const std::vector<std::string>& names) {
    if (!ownFolder_)
        note(lockFd_, '-', names);
}

}  // namespace kelvo::platform
