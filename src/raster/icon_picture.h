#pragma once

#include "raster/bitmap.h"
#include "raster/rgba_image.h"

namespace kelvo::raster {

// One image of an icon or cursor file as decoded, whatever it was stored as: its picture
// to show at 1:1 and, at the depths an editor changes, the parts it edits.
struct IconPicture {
    // As stored: 1, 4, 8, 16, 24 or 32 for a bitmap; a PNG's bits per pixel (8 for an
    // 8-bit palette, 24 for RGB, 32 for RGBA...).
    int bitCount = 0;
    // Every pixel in straight alpha. Where a mask hides a pixel it is 0 (black, alpha 0); a
    // 32-bit image's pixels are as stored, colour under alpha 0 included.
    RgbaImage rgba;
    // Whether the parts below hold the whole image: 1, 4 or 8 bits (palette and indices in
    // `colour`), 24 (RGB in `colour`) or 32 (`rgba` is the image; `colour` is empty).
    bool editable = false;
    Bitmap colour;
    // One bit a pixel, 1 transparent: the stored AND mask, or from alpha for a PNG.
    Bitmap mask;
};

}  // namespace kelvo::raster
