#pragma once

#include "raster/rgba_image.h"

namespace kelvo::document {

// One image of a cursor as every format exchanges it: its picture in straight alpha and the
// hot spot from the top left.
struct CursorImage {
    raster::RgbaImage picture;
    int hotSpotX = 0;
    int hotSpotY = 0;

    int width() const { return picture.width; }
    int height() const { return picture.height; }
    // The size desktops choose the image by: its larger edge.
    int nominalSize() const { return width() > height() ? width() : height(); }
    friend bool operator==(const CursorImage&, const CursorImage&) = default;
};

}  // namespace kelvo::document
