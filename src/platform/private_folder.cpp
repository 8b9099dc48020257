#include "platform/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/file_error.h"

namespace kelvo::platform {

namespace {

constexpr int kNumberedTries = 9;

bool ownerIsUserOrRoot(const struct stat& info) {
    return info.st_uid == ::geteuid() || info.st_uid == 0;
}

bool isPrivateFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

// Throws unless no one but this user or root can take away or swap what is in the folder:
// it is theirs, and any others who may write it are held back by the sticky bit, as in /tmp.
void requireSafeParent(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        throw FileError(fileErrorText(errno));
    if (!S_ISDIR(info.st_mode))
        throw FileError(kFileNotFound);
    if (!ownerIsUserOrRoot(info) ||
        ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0))
        throw FileError(kFileAccessDenied);
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool removeOwnFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == ::geteuid() && ::unlink(path.c_str()) == 0;
}

bool onlyUserOrRootMayChange(const std::string& folder, const std::vector<std::string>& names) {
    struct stat info {};
    // The group's and others' write bits also bound what an access list grants them.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !ownerIsUserOrRoot(info) ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return false;
    for (const std::string& name : names)
        if (::stat((folder + "/" + name).c_str(), &info) != 0 || !ownerIsUserOrRoot(info))
            return false;
    return true;
}

std::string makePrivateFolder(const std::string& path) {
    // A parent that cannot be made shows when the folder itself is made.
    for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        ::mkdir(path.substr(0, at).c_str(), 0700);
    // A folder of another's above would let them swap whichever folder is made here.
    requireSafeParent(parentOf(path));
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throw FileError(fileErrorText(errno));
    if (isPrivateFolder(path))
        return path;
    // Numbered first, so the next start takes the same one again and clears what an editor
    // that crashed left there; names another has taken too are passed over.
    for (int n = 1; n <= kNumberedTries; ++n) {
        std::string numbered = path + "-" + std::to_string(n);
        ::mkdir(numbered.c_str(), 0700);
        if (isPrivateFolder(numbered))
            return numbered;
    }
    std::string fresh = path + "-XXXXXX";
    if (::mkdtemp(fresh.data()) == nullptr)
        throw FileError(fileErrorText(errno));
    return fresh;
}

}  // namespace kelvo::platform
