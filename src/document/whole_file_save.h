#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/file_system.h"

namespace kelvo::document {

// Where a whole file is written and how, by the rules every save follows, settled before
// anything is written: a link is written through, and a file this user may not write is
// refused at once (platform::FileError). A file that a rename would change (other names,
// owner, an access list, a folder closed to new files) is written over in place, with a
// backup in `backupFolder` where its own folder takes none; any other is written beside its
// place under a name of its own and renamed over it, so runs writing the same name at once
// never share a file.
class WholeFileTarget {
  public:
    WholeFileTarget(platform::FileSystem& files, const std::string& path);

    // Writes `bytes` as the file. `beforeReplacing` runs once the new content is ready, just
    // before it takes the old one's place; a failure from then on leaves the old file intact.
    void write(std::span<const std::uint8_t> bytes, const std::string& backupFolder,
               const std::function<void()>& beforeReplacing = {}) const;

  private:
    platform::FileSystem& files_;
    std::string target_;
    bool inPlace_ = false;
};

// Writes `bytes` as the whole file at `path` by those rules.
void saveWholeFile(platform::FileSystem& files, const std::string& path,
                   std::span<const std::uint8_t> bytes, const std::string& backupFolder);

}  // namespace kelvo::document
