#pragma once

#include <cstdint>
#include <vector>

#include "document/entry_encode.h"
#include "raster/bitmap.h"
#include "raster/rgba_image.h"

namespace kelvo::document::test_support {

// Pictures whose every pixel differs from its neighbours' and from the mirrored picture's,
// with a few transparent pixels, so a swapped row, nibble or bit order shows.
raster::Bitmap colourPattern(int width, int height, int bitCount);
raster::Bitmap maskPattern(int width, int height);
raster::RgbaImage rgbaPattern(int width, int height);

// An image at `bitCount` (1, 4, 8, 24 or 32) stored as `storage`.
EditedImage editedImage(EntryStorage storage, int bitCount, int width, int height, int hotSpotX = 0,
                        int hotSpotY = 0);

// A file of those images, written by the family writer.
std::vector<std::uint8_t> familyFile(Kind kind, const std::vector<EditedImage>& images);

}  // namespace kelvo::document::test_support
