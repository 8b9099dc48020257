#pragma once

#include "canvas/composition.h"
#include "document/document.h"
#include "raster/bitmap.h"
#include "selection/floating_selection.h"

namespace kelvo::canvas {

// A document's image as the system would draw it as a pointer, at 1:1.
struct CursorPicture {
    raster::Bitmap colour;  // imageSize square, 24 bits
    raster::Bitmap mask;    // imageSize square, one bit: 1 transparent
    int hotSpotX = 0;
    int hotSpotY = 0;
};

// The colour bitmap and mask as they are now, with a floating selection at its place and a
// pending text over them; their opaque pixels make the mask opaque too.
CursorPicture cursorPicture(const document::Document& doc,
                            const selection::FloatingSelection* floating, const TextOverlay* text);

}  // namespace kelvo::canvas
