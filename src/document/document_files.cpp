/*
 * Removes a document's temporary bitmaps and frees their names.
 */
#include "document/document_files.h"

namespace kelvo::document {

void removeTempBitmaps(Document& doc, platform::FileSystem& files, TempNamePool& temps) {
    for (const std::string* name : {&doc.temp.body, &doc.temp.mask, &doc.temp.palette})
        if (!name->empty() && files.fileExists(*name))
            files.remove(*name);
    // Reached only when every removal worked; after a throw the document keeps its names.
    temps.release(doc.temp);
    doc.temp = {};
}

}  // namespace kelvo::document
