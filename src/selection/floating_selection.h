#pragma once

#include "raster/bitmap.h"

namespace kelvo::selection {

// A rectangle of pixels lifted out of the document, floating over its view.
struct FloatingSelection {
    raster::Bitmap colour;  // w x h, in the document's bit depth and palette
    raster::Bitmap mask;    // w x h, one bit per pixel: 1 transparent
    int selX = 0;           // image column and row of its top-left pixel
    int selY = 0;

    int width() const { return colour.width(); }
    int height() const { return colour.height(); }
};

}  // namespace kelvo::selection
