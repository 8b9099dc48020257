#pragma once

#include <cstdint>
#include <vector>

#include "document/cursor_image.h"
#include "document/document.h"
#include "raster/bitmap.h"

namespace kelvo::document {

// A colour bitmap and its mask (one bit, set where transparent) as a cursor image: opaque
// where the mask is clear. A pixel that inverts the screen has no place in an X cursor or a
// pointer, so it is clear, as a masked pixel is.
CursorImage cursorImageOf(const raster::Bitmap& colour, const raster::Bitmap& mask, int hotSpotX,
                          int hotSpotY);

// The image the document edits, from its bitmaps and hot spot.
CursorImage currentCursorImage(const Document& doc);

// Every image of the document as a cursor holds it, in the file's order, the one it edits
// given as `current` (as the user sees it, a floating selection or pending text in it). An
// image the editor keeps without a picture (a compressed bitmap, a JPEG) is left out.
std::vector<CursorImage> cursorImages(const Document& doc, CursorImage current);
std::vector<CursorImage> cursorImages(const Document& doc);

// The cursor file of the document as it is now, saved or not: each image as a save writes
// it, kept byte for byte unless edited, with its own hot spot.
std::vector<std::uint8_t> cursorFileOf(const Document& doc);

}  // namespace kelvo::document
