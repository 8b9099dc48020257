/*
 * Fills a folder under a hidden name and swaps it into place by renaming, moving any earlier
 * folder aside first. The constructor makes the staged folder, the caller writes into path(), and
 * putInPlace does the swap. Until placed_ is set, the destructor removes the staged folder through
 * removeTree, which also clears the folder set aside after a successful swap.
 */
#include "document/staged_folder.h"

#include "document/file_names.h"
#include "platform/file_error.h"

namespace kelvo::document {

namespace {

constexpr int kStagingNameTries = 100;

// A new folder beside `finalPath`, named ".NAME" + `ending` or with ".1", ".2"... between.
std::string makeUniqueFolder(platform::FileSystem& files, const std::string& finalPath,
                             const std::string& ending) {
    const std::string stem = directoryPart(finalPath) + "." + fileNamePart(finalPath);
    for (int n = 0; n < kStagingNameTries; ++n) {
        std::string candidate = stem + (n ? "." + std::to_string(n) : "") + ending;
        // makeFolder both tests and takes the name, so no gap lies between finding it free and
        // using it.
        if (files.makeFolder(candidate))
            return candidate;
    }
    throw platform::FileError(platform::kFileAccessDenied);
}

}  // namespace

// Goes on past what it cannot remove. A file that stays is listed, and its folder, no longer
// empty, then fails to go and is listed after it; an empty result means everything went.
std::vector<std::string> removeTree(platform::FileSystem& files, const std::string& path) {
    std::vector<std::string> left;
    try {
        for (const platform::FolderEntry& entry : files.listFolder(path)) {
            const std::string inner = path + "/" + entry.name;
            if (entry.kind == platform::EntryKind::Folder) {
                const std::vector<std::string> innerLeft = removeTree(files, inner);
                left.insert(left.end(), innerLeft.begin(), innerLeft.end());
                continue;
            }
            try {
                files.remove(inner);
            } catch (const platform::FileError&) {
                left.push_back(inner);
            }
        }
        files.removeFolder(path);
    } catch (const platform::FileError&) {
        left.push_back(path);
    }
    return left;
}

// path_ is built from the members files_ and finalPath_, so they must stay declared before it; the
// parameter finalPath has been moved from by then.
StagedFolder::StagedFolder(platform::FileSystem& files, std::string finalPath)
    : files_(files),
      finalPath_(std::move(finalPath)),
      path_(makeUniqueFolder(files_, finalPath_, ".saving")) {}

StagedFolder::~StagedFolder() {
    if (!placed_)
        removeTree(files_, path_);
}

std::vector<std::string> StagedFolder::leftBehind() {
    if (placed_)
        return {};
    // The removal happens now so its outcome can be told; the flag keeps the destructor from
    // trying again.
    placed_ = true;
    return removeTree(files_, path_).empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{path_};
}

std::vector<std::string> StagedFolder::putInPlace() {
    std::string aside;
    if (files_.entryKind(finalPath_)) {
        // A folder may be renamed over an empty one.
        aside = makeUniqueFolder(files_, finalPath_, ".old");
        files_.rename(finalPath_, aside);
    }
    try {
        files_.rename(path_, finalPath_);
    } catch (const platform::FileError&) {
        // The first failure is the one to report, also when the way back fails too.
        try {
            if (!aside.empty())
                files_.rename(aside, finalPath_);
        } catch (const platform::FileError&) {
            earlierAside_ = aside;
        }
        // The inner handler has ended, so this rethrows the failure of the rename into place.
        // placed_ is still false, so the destructor removes the staged folder.
        throw;
    }
    placed_ = true;
    const std::string folder = directoryPart(finalPath_);
    files_.flushFolder(folder.empty() ? "." : folder);
    // The earlier folder is deleted only once the new one is in place and its parent flushed.
    return aside.empty() ? std::vector<std::string>{} : removeTree(files_, aside);
}

}  // namespace kelvo::document
