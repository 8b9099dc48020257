/*
 * Decides whether two names reach one document, looking the first name up at construction and the
 * other at each call.
 */
#include "document/same_file.h"

#include <utility>

#include "document/file_names.h"

namespace kelvo::document {

DocumentFileMatch::DocumentFileMatch(platform::FileSystem& files, std::string name)
    : files_(files), name_(std::move(name)), id_(files.fileId(name_)) {}

bool DocumentFileMatch::matches(const std::string& other) const {
    const std::optional<platform::FileId> otherId = files_.fileId(other);
    // If only one of the files exists, the empty id differs from the filled one, so the names do
    // not match.
    if (id_ || otherId)
        return id_ == otherId;
    const std::string here = files_.currentDirectory();
    return cleanAbsolutePath(name_, here) == cleanAbsolutePath(other, here);
}

bool sameDocumentFile(platform::FileSystem& files, const std::string& a, const std::string& b) {
    return DocumentFileMatch(files, a).matches(b);
}

}  // namespace kelvo::document
