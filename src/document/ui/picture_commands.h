#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/picture_choices.h"
#include "document/picture_making.h"
#include "platform/file_system.h"
#include "platform/qt/form_runner.h"
#include "platform/user_interface.h"

class QWidget;

namespace kelvo::ui {

// What "New from picture..." made: the images of a new file and that file's bytes.
struct MadeFromPicture {
    document::Kind kind = document::Kind::Icon;
    std::vector<document::MadeImage> images;
    std::vector<std::uint8_t> bytes;
};

// Asks for a picture and what to make of it in the New from picture form, which starts from
// `last` and leaves what was chosen there. None when the user gives up, or the picture or
// the default palettes cannot be read (which is said).
std::optional<MadeFromPicture> askMadeFromPicture(
    platform::UserInterface& ui, platform::FileSystem& files, platform::FormRunner& forms,
    platform::PictureDecoder& decoder, const std::string& homeDir, raster::Colour background,
    document::PictureOrder& last, QWidget* parent);

}  // namespace kelvo::ui
