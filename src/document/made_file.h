#pragma once

#include <cstdint>
#include <vector>

#include "document/detail.h"
#include "document/picture_making.h"

namespace kelvo::document {

// The icon or cursor file of `images`, one directory entry each in their order: 256x256
// images stored as PNG, others as bitmaps, palette images with their palette and mask,
// 32-bit ones with alpha and the mask the writer makes from it, each cursor image with
// its own hot spot.
std::vector<std::uint8_t> madeFileBytes(const std::vector<MadeImage>& images, Kind kind);

}  // namespace kelvo::document
