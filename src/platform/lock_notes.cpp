/*
 * Recognises lock files and temporary bitmaps by name, and keeps the append-only notes inside the
 * lock files. note() appends signed, NUL-ended records; NotedNames::readOn() replays them from its
 * stored offset into a set, and notedNames() does so once from the start. These functions take an
 * open descriptor and leave closing it to the caller.
 */
#include "platform/lock_notes.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"

namespace kelvo::platform {

namespace {

constexpr const char* kBitmapStem = "temp ";
constexpr const char* kBitmapSuffix = ".bmp";

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool isLockName(const std::string& name) {
    const std::string bare = name.starts_with('.') ? name.substr(1) : name;
    return bare.starts_with(kLockStem) && endsWith(bare, kLockSuffix);
}

bool isBitmapName(const std::string& name) {
    return name.starts_with(kBitmapStem) && endsWith(name, kBitmapSuffix) &&
           name.find('/') == std::string::npos;
}

bool isOwnLock(int fd) {
    // Asks the opened descriptor, not a path, so a rename after opening cannot change which file
    // is judged.
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

std::vector<std::string> namesIn(const std::string& folder) {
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

void note(int fd, char sign, const std::vector<std::string>& names) {
    std::string records;
    for (const std::string& name : names) records += sign + name + '\0';
    // One write to a file opened for appending, so a reader sees whole records in order.
    if (::write(fd, records.data(), records.size()) != ssize_t(records.size()))
        throw FileError(fileErrorText(errno));
}

void NotedNames::readOn(int fd) {
    std::string bytes;
    char buffer[4096];
    // pread leaves the descriptor's own offset alone. An error ends the loop as end of file does,
    // and the bytes already read are still parsed.
    for (off_t at = read_;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n <= 0)
            break;
        bytes.append(buffer, std::size_t(n));
        at += n;
    }
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find('\0', at)) != std::string::npos; at = end + 1) {
        const std::string name = bytes.substr(at + 1, end - at - 1);
        // The last record for a name wins, and giving back a name never claimed changes nothing.
        if (bytes[at] == '+' && isBitmapName(name))
            names_.insert(name);
        else
            names_.erase(name);
    }
    // Moves past whole records only: "+temp 1.bmp\0-te" advances it by 12, so "-te" is read again
    // with its remainder.
    read_ += off_t(at);
}

std::set<std::string> notedNames(int fd) {
    NotedNames noted;
    noted.readOn(fd);
    return noted.names();
}

}  // namespace kelvo::platform
