#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

namespace kelvo::platform {

// The lock files that editors sharing a temporary folder hold while they run, and the names of
// temporary bitmaps each notes in its own: records "+name\0" (claimed) and "-name\0" (given
// back), in order, only ever appended, each in one write.

inline constexpr const char* kLockStem = "kelvo-editor-";
inline constexpr const char* kLockSuffix = ".lock";

// "kelvo-editor-PID-XXXXXX.lock", or the same hidden with a leading dot.
bool isLockName(const std::string& name);
// A temporary bitmap's name in the folder itself ("temp " ... ".bmp"), never one reaching
// elsewhere ("/", "..").
bool isBitmapName(const std::string& name);
// Whether an opened lock file is one an editor of this user's made: a plain file of theirs.
bool isOwnLock(int fd);

// The names in a folder but "." and ".."; none if it cannot be read.
std::vector<std::string> namesIn(const std::string& folder);

// Appends one record per name, in one write. File failures throw FileError.
void note(int fd, char sign, const std::vector<std::string>& names);

// The names a lock file notes, read as the file grows: each read takes only what was appended
// since the last. A record still being written waits for the next read, and a name that is
// not a temporary bitmap's is not counted.
class NotedNames {
  public:
    void readOn(int fd);
    const std::set<std::string>& names() const { return names_; }

  private:
    off_t read_ = 0;
    std::set<std::string> names_;
};

// All a lock file notes.
std::set<std::string> notedNames(int fd);

}  // namespace kelvo::platform
