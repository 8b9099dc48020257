#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "raster/bitmap.h"
#include "raster/rgba_image.h"

namespace kelvo::raster {

// A PNG image that cannot be read or written; what() says why in words a user understands.
class PngFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a hostile file may make the decoder allocate: its pixels are refused beyond these.
struct PngLimits {
    int largestEdge = 16384;
    std::uint64_t largestPixels = std::uint64_t{1} << 24;
};

// A decoded PNG: every pixel in straight alpha, and what the file stores where an editor
// keeps it apart.
struct PngPicture {
    RgbaImage rgba;
    int bitDepth = 0;         // bits per sample: 1, 2, 4, 8 or 16
    int bitsPerPixel = 0;     // of all samples: 8 for an 8-bit palette, 32 for 8-bit RGBA
    bool hasPalette = false;  // colour type 3: the three fields below hold its parts
    std::vector<Colour> palette;
    std::vector<std::uint8_t> paletteAlpha;  // one per palette entry (tRNS, 255 where absent)
    std::vector<std::uint8_t> indices;       // one per pixel, rows from the top
    int colourType = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGB and alpha
    // Grey or RGB: the one colour (tRNS) that stands for transparent, at 8 bits a sample.
    std::optional<Colour> transparentColour;
};

// Decodes any PNG (palette, grey, RGB, with or without alpha or tRNS, 1 to 16 bits a
// sample, interlaced or not). Ancillary chunks other than tRNS are skipped unread. Throws
// PngFormatError for a damaged file or one beyond `limits`, never reading outside `bytes`.
PngPicture decodePng(std::span<const std::uint8_t> bytes, const PngLimits& limits = {});

// True when `bytes` start with the PNG signature.
bool isPng(std::span<const std::uint8_t> bytes);

// 8 bits a sample of red, green, blue and alpha.
std::vector<std::uint8_t> encodePngRgba(const RgbaImage& image);
// A 24-bit bitmap as 8-bit RGB; with `transparent`, that colour is marked transparent (tRNS).
std::vector<std::uint8_t> encodePngRgb(const Bitmap& bitmap,
                                       std::optional<Colour> transparent = std::nullopt);
// A palette bitmap at its own depth (1, 4 or 8 bits) with its palette; with
// `transparentIndex`, that entry is marked transparent (tRNS).
std::vector<std::uint8_t> encodePngPalette(
    const Bitmap& bitmap, std::optional<std::uint8_t> transparentIndex = std::nullopt);

}  // namespace kelvo::raster
