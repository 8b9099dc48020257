#pragma once

#include "raster/bitmap.h"

namespace kelvo::raster {

// Bitwise on the RGB value, d the destination pixel and s the source pixel.
enum class Rop {
    Copy,        // d := s
    And,         // d := d AND s
    Or,          // d := d OR s
    DstInvert,   // d := NOT d (s ignored)
    MergePaint,  // d := (NOT s) OR d
};

// Combines `srcRect` of `src` into `dstRect` of `dst`, stretching by pixel replication
// when the sizes differ (destination pixel x takes source column
// srcRect.left + (x - dstRect.left) * srcRect.width() / dstRect.width()). Both rectangles
// are clipped to their bitmaps. A one-bit destination takes one bit per source pixel:
// a one-bit source keeps its bits, any other gives 1 exactly where it is white.
// A palette destination stores the nearest entry of each result.
void blit(Bitmap& dst, Rect dstRect, const Bitmap& src, Rect srcRect, Rop rop);

// The whole of `src` at `at`, unscaled.
void blit(Bitmap& dst, Point at, const Bitmap& src, Rop rop);

// The whole of `src` stretched over the whole of `dst`.
void stretch(Bitmap& dst, const Bitmap& src, Rop rop);

}  // namespace kelvo::raster
