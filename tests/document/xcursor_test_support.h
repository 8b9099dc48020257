#pragma once

#include <cstdint>
#include <vector>

#include "document/cursor_image.h"

namespace kelvo::test_support {

// A cursor image of `size` square with its hot spot at (x, y), every pixel a different
// mix of colour and alpha, some fully transparent and some opaque.
document::CursorImage patternedImage(int size, int x, int y);

// The premultiplied ARGB word an X cursor holds for a straight pixel, rounded.
std::uint32_t premultipliedArgb(raster::Argb pixel);

}  // namespace kelvo::test_support
