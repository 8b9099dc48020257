#pragma once

#include "document/family_writer.h"
#include "document/icon_directory.h"
#include "raster/bitmap.h"
#include "raster/rgba_image.h"

namespace kelvo::document {

// An image the editor holds as it edits it, to be stored in its own layout.
struct EditedImage {
    EntryStorage storage = EntryStorage::Bitmap;  // Bitmap or Png
    // 1, 4 or 8 bits (a palette bitmap) or 24 (RGB) in `colour`, with `mask` (1 transparent);
    // 32 in `rgba`, whose alpha makes the mask.
    raster::Bitmap colour;
    raster::Bitmap mask;
    raster::RgbaImage rgba;
    bool alpha = false;  // true for a 32-bit image, held in `rgba`
    int hotSpotX = 0;
    int hotSpotY = 0;
};

// Encodes the image for writeIconFamily. As a bitmap it is stored at its depth with its
// mask. As a PNG: 32 bits as RGBA; 24 as RGB, its transparent pixels in a colour no opaque
// pixel has, marked transparent; a palette at its depth, its transparent pixels on an entry
// no opaque pixel uses, marked transparent, at 8 bits if every entry of its depth is taken,
// and as RGBA if all 256 are. A PNG cannot invert the screen, so a transparent pixel's
// colour is not kept there.
FamilyEntry encodedEntry(const EditedImage& image);

}  // namespace kelvo::document
