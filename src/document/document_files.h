#pragma once

#include <string>

#include "document/document.h"
#include "document/temp_names.h"
#include "platform/file_system.h"
#include "platform/user_interface.h"

namespace kelvo::document {

// "File already open." for a file open in a document window.
void tellFileAlreadyOpen(platform::UserInterface& ui, const std::string& name);

// The rule for a file a document is about to be written to, by New or Save As: an existing
// file is replaced only if the user agrees, and a file open in a window is refused.
// True if the write may go ahead.
bool mayWriteTo(platform::UserInterface& ui, platform::FileSystem& files, const std::string& name,
                bool alreadyOpen);

// Deletes the document's temporary bitmaps and gives their names back to the pool. A file
// that cannot be deleted throws platform::FileError, keeping the names of those left.
void removeTempBitmaps(Document& doc, platform::FileSystem& files, TempNamePool& temps);

}  // namespace kelvo::document
