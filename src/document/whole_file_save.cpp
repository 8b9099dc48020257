#include "document/whole_file_save.h"

#include "document/in_place_file.h"
#include "document/staged_file.h"
#include "platform/file_error.h"

namespace kelvo::document {

void saveWholeFile(platform::FileSystem& files, const std::string& path,
                   std::span<const std::uint8_t> bytes, const std::string& backupFolder) {
    const std::string target = files.resolveLinks(path);
    const bool exists = files.fileExists(target);
    if (exists && !files.mayWrite(target))
        throw platform::FileError(platform::kFileAccessDenied);
    if (exists && !files.renameKeepsFile(target)) {
        overwriteInPlace(files, target, bytes, backupFolder);
        return;
    }
    StagedFile staged(files, target);
    staged.write(bytes);
    staged.keepOwner();
    staged.putInPlace();
}

}  // namespace kelvo::document
