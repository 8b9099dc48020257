#include "document/document_files.h"

#include "platform/file_error.h"

namespace kelvo::document {

namespace {

// A file already gone, or a folder in its place, is not the document's to remove.
void removeIfThere(platform::FileSystem& files, const std::string& path) {
    try {
        files.remove(path);
    } catch (const platform::FileError& e) {
        if (e.failure() != platform::FileFailure::NotFound &&
            e.failure() != platform::FileFailure::Folder)
            throw;
    }
}

}  // namespace

void removeTempBitmaps(Document& doc, platform::FileSystem& files, TempNamePool& temps) {
    for (const std::string* name : {&doc.temp.body, &doc.temp.mask, &doc.temp.palette})
        if (!name->empty())
            removeIfThere(files, *name);
    temps.releaseRemoved(doc.temp);
    doc.temp = {};
}

}  // namespace kelvo::document
