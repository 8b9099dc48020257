#pragma once

#include <cstdint>
#include <vector>

namespace kelvo::document {

// One image of a cursor as every format exchanges it: straight (not premultiplied) 8-bit
// red, green, blue and alpha per pixel, top row first, and the hot spot from the top left.
struct CursorImage {
    int width = 0;
    int height = 0;
    int hotSpotX = 0;
    int hotSpotY = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    // The size desktops choose the image by: its larger edge.
    int nominalSize() const { return width > height ? width : height; }
    friend bool operator==(const CursorImage&, const CursorImage&) = default;
};

}  // namespace kelvo::document
