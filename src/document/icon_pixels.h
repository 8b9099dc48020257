#pragma once

#include <cstdint>
#include <span>

#include "document/icon_file.h"
#include "raster/bitmap.h"

namespace kelvo::document {

// An image of a file as the editor would load it: the colour bitmap with the file's colour
// table (entries the table leaves out are black) and the one-bit mask (1 transparent).
struct IconPixels {
    raster::Bitmap colour;
    raster::Bitmap mask;
};

// Unpacks the rows of `image`, which parseIconFile found in `bytes` and so fit in it.
IconPixels decodeIconPixels(std::span<const std::uint8_t> bytes, const IconImage& image);

}  // namespace kelvo::document
