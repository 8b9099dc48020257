#pragma once

#include "document/document.h"
#include "platform/file_system.h"
#include "platform/user_interface.h"

namespace kelvo::document {

// File > Export > X cursor...: asks for a file and writes every image of the cursor there,
// each with its hot spot, as the X cursor file desktops load. An icon is refused with a
// message, since an X cursor file holds a pointer. Failures are shown in the error box.
void exportXcursorFile(platform::UserInterface& ui, platform::FileSystem& files,
                       const Document& doc);

}  // namespace kelvo::document
