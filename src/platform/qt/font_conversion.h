#pragma once

#include <QFont>

#include "platform/user_interface.h"

namespace kelvo::platform {

// The size is set in pixels, as the program measures fonts.
QFont toQFont(const FontSpec& wanted);

// A font chosen in points gets the pixel height the screen resolves it to. Qt's fonts carry
// no colour, so it is passed in.
FontSpec fromQFont(const QFont& font, raster::Colour colour);

}  // namespace kelvo::platform
