/*
 * Settles in the constructor how a file will be replaced, then carries that out in write. The link
 * is resolved first, so the permission check, the choice and the writing all concern the real
 * target. A file that does not exist yet takes the staged way.
 */
#include "document/whole_file_save.h"

#include "document/in_place_file.h"
#include "document/staged_file.h"
#include "platform/file_error.h"

namespace kelvo::document {

WholeFileTarget::WholeFileTarget(platform::FileSystem& files, const std::string& path)
    : files_(files), target_(files.resolveLinks(path)) {
    const bool exists = files.fileExists(target_);
    if (exists && !files.mayWrite(target_))
        throw platform::FileError(platform::kFileAccessDenied);
    // A rename gives the file a new identity; where that would lose something of the old one
    // it is written over.
    inPlace_ = exists && !files.renameKeepsFile(target_);
}

void WholeFileTarget::write(std::span<const std::uint8_t> bytes, const std::string& backupFolder,
                            const std::function<void()>& beforeReplacing) const {
    if (inPlace_) {
        if (beforeReplacing)
            beforeReplacing();
        overwriteInPlace(files_, target_, bytes, backupFolder);
        return;
    }
    StagedFile staged(files_, target_);
    // Content and owner are settled on the staged file before the callback, so if any of these
    // throws, putInPlace is not reached.
    staged.write(bytes);
    staged.keepOwner();
    if (beforeReplacing)
        beforeReplacing();
    staged.putInPlace();
}

void saveWholeFile(platform::FileSystem& files, const std::string& path,
                   std::span<const std::uint8_t> bytes, const std::string& backupFolder) {
    WholeFileTarget(files, path).write(bytes, backupFolder);
}

}  // namespace kelvo::document
