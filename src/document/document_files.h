#pragma once

#include <string>

#include "document/document.h"
#include "document/temp_names.h"
#include "platform/file_system.h"

namespace kelvo::document {

// Deletes the document's temporary bitmaps and gives their names back to the pool. A file
// that cannot be deleted throws platform::FileError, keeping the names of those left.
void removeTempBitmaps(Document& doc, platform::FileSystem& files, TempNamePool& temps);

}  // namespace kelvo::document
