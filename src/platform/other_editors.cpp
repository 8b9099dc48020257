#include "platform/other_editors.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace kelvo::platform {

namespace {

constexpr std::uint32_t kComings = IN_CREATE | IN_MOVED_TO;
constexpr std::uint32_t kGoings = IN_DELETE | IN_MOVED_FROM;

}  // namespace

OtherEditors::OtherEditors(std::string folder, std::string ownLock)
    : folder_(std::move(folder)), ownLock_(std::move(ownLock)) {
    // Watched before the folder is first read, so no lock file made in between is missed.
    watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ >= 0 &&
        ::inotify_add_watch(watch_, folder_.c_str(), kComings | kGoings | IN_ONLYDIR) < 0) {
        ::close(watch_);
        watch_ = -1;
    }
}

OtherEditors::~OtherEditors() {
    for (const auto& [name, editor] : running_) ::close(editor.fd);
    if (watch_ >= 0)
        ::close(watch_);
}

bool OtherEditors::noteAny(const std::vector<std::string>& names) {
    if (watch_ >= 0)
        takeChanges();
    if (stale_ || watch_ < 0)
        readFolder();
    // An editor locks its file right after making it, and notes nothing before.
    for (const std::string& name : std::exchange(idle_, {})) lookAt(name);
    return std::any_of(running_.begin(), running_.end(), [&](auto& entry) {
        NotedNames& notes = entry.second.notes;
        notes.readOn(entry.second.fd);
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return notes.names().contains(n); });
    });
}

void OtherEditors::readFolder() {
    for (const auto& [name, editor] : running_) ::close(editor.fd);
    running_.clear();
    idle_.clear();
    stale_ = false;
    for (const std::string& name : namesIn(folder_))
        if (isLockName(name))
            lookAt(name);
}

// What the system queued since the last look: lock files made, renamed or removed. Too many
// changes at once and the folder is read again; a watch the system ended, and every look
// reads it.
void OtherEditors::takeChanges() {
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(watch_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        for (std::size_t at = 0; at + sizeof(inotify_event) <= std::size_t(n);) {
            inotify_event event{};
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            at += sizeof event + event.len;
            if ((event.mask & IN_IGNORED) != 0) {
                ::close(watch_);
                watch_ = -1;
                return;
            }
            if ((event.mask & IN_Q_OVERFLOW) != 0)
                stale_ = true;
            else if (event.len > 0 && isLockName(name) && (event.mask & kGoings) != 0)
                forget(name);
            else if (event.len > 0 && isLockName(name))
                lookAt(name);
        }
    }
}

void OtherEditors::lookAt(const std::string& name) {
    const std::string path = folder_ + "/" + name;
    if (path == ownLock_)
        return;
    forget(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    if (!isOwnLock(fd)) {
        ::close(fd);
        return;
    }
    // A lock this look could take is no running editor's; it is let go at once.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::close(fd);
        idle_.insert(name);
        return;
    }
    running_.emplace(name, Running{fd, {}});
}

void OtherEditors::forget(const std::string& name) {
    idle_.erase(name);
    if (const auto found = running_.find(name); found != running_.end()) {
        ::close(found->second.fd);
        running_.erase(found);
    }
}

}  // namespace kelvo::platform
