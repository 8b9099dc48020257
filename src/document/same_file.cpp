#include "document/same_file.h"

#include "document/file_names.h"

namespace kelvo::document {

bool sameDocumentFile(platform::FileSystem& files, const std::string& a, const std::string& b) {
    const std::optional<platform::FileId> idA = files.fileId(a);
    const std::optional<platform::FileId> idB = files.fileId(b);
    if (idA || idB)
        return idA == idB;
    const std::string here = files.currentDirectory();
    return cleanAbsolutePath(a, here) == cleanAbsolutePath(b, here);
}

}  // namespace kelvo::document
