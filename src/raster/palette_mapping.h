#pragma once

#include <vector>

#include "raster/bitmap.h"
#include "raster/rgba_image.h"

namespace kelvo::raster {

enum class Dithering { None, FloydSteinberg };

// A pixel with less than half its alpha is transparent where a one-bit mask is made from
// alpha, so every image of a family shows the same shape to a reader that ignores alpha.
constexpr bool maskedByAlpha(std::uint8_t alpha) {
    return alpha < 128;
}

// A palette image as icons store it: the colour bitmap and its one-bit mask (1 transparent).
struct PaletteImage {
    Bitmap colour;
    Bitmap mask;
};

// `picture` at `bitCount` (1, 4 or 8) bits with `palette`: pixels whose alpha is below one
// half are transparent, black under a set mask bit; every other pixel takes the entry the
// editor stores its colour as (nearestEntry), its alpha dropped. Floyd-Steinberg dithering
// spreads each opaque pixel's error over the opaque pixels right of and below it.
PaletteImage mapToPalette(const RgbaImage& picture, int bitCount,
                          const std::vector<Colour>& palette, Dithering dithering);

// A palette image as a picture: opaque pixels their colour, transparent ones 0.
RgbaImage toRgba(const Bitmap& colour, const Bitmap& mask);

}  // namespace kelvo::raster
