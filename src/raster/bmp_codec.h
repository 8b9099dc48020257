#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "raster/bitmap.h"

namespace kelvo::raster {

// A Windows bitmap file that cannot be read; what() says why in words a user understands.
class BmpFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a Windows bitmap of 1, 4, 8 or 24 bits per pixel, uncompressed or run-length
// compressed (8 or 4 bits), keeping its bit depth and colour table. Never reads outside
// `bytes`; throws BmpFormatError.
Bitmap decodeBmp(std::span<const std::uint8_t> bytes);

// Writes the bitmap at its own bit depth: a 14-byte file header, a 40-byte information
// header, a colour table of 2^bits entries (none at 24 or 32 bits) and the rows from the bottom
// up, each padded to 4 bytes. So the colour table is at offset 54 and the rows follow it.
std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap);

}  // namespace kelvo::raster
