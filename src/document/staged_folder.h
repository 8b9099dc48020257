#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kelvo::document {

// A folder filled beside its final place under a name no other file has, and only then
// renamed there, so a failure never leaves a half-written folder under the final name;
// unless put in place, it is removed again with all it holds.
class StagedFolder {
  public:
    StagedFolder(platform::FileSystem& files, std::string finalPath);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Where to write meanwhile.
    const std::string& path() const { return path_; }
    // Renames the folder into place. A folder already there is first renamed aside and then
    // removed; the names of what of it could not be removed are returned. When the rename
    // fails, the folder set aside is renamed back, and if that fails too it is earlierAside().
    std::vector<std::string> putInPlace();
    // Where the folder that was in place is left after a failed putInPlace; empty when it is
    // back in place or there was none.
    const std::string& earlierAside() const { return earlierAside_; }
    // What a failed write leaves behind once this is gone: nothing, or the staged folder.
    std::vector<std::string> leftBehind();

  private:
    platform::FileSystem& files_;
    std::string finalPath_;
    std::string path_;
    std::string earlierAside_;
    bool placed_ = false;
};

// Removes a folder and all it holds, links removed rather than followed; returns what could
// not be removed (the folder itself among it), so a failure says what is left.
std::vector<std::string> removeTree(platform::FileSystem& files, const std::string& path);

}  // namespace kelvo::document
