#pragma once

#include <string>

#include "document/document.h"
#include "document/file_form.h"
#include "platform/file_system.h"
#include "platform/user_interface.h"

namespace kelvo::document {

// File > Import > BMP: asks for a bitmap file, refuses one of another format, asks before
// replacing the image and replaces it. True when the document's image was replaced, also
// in part, so the window must follow its new format.
bool importBitmapFile(platform::UserInterface& ui, platform::FileSystem& files, FileForm& fileForm,
                      Document& doc);

// File > Export > BMP: writes the colour bitmap under the name chosen, as typed.
void exportBitmapFile(platform::UserInterface& ui, platform::FileSystem& files,
                      const Document& doc);

}  // namespace kelvo::document
