#pragma once

#include <cstdint>
#include <span>

#include "raster/bitmap.h"

namespace kelvo::raster {

// Decodes run-length compressed rows (RLE8 for 8 bits, RLE4 for 4 bits per pixel) into
// `target`, whose first row in the data is its bottom one. Every run, copy and move is
// checked against the picture's bounds and the data's end: a damaged stream throws
// BmpFormatError. Pixels no run reaches keep index 0.
void decodeRle(std::span<const std::uint8_t> data, Bitmap& target);

}  // namespace kelvo::raster
