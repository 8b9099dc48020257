#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "document/icon_directory.h"

namespace kelvo::document {

// An image's size, depth and storage: "32x32 2-colour", "256x256 32-bit PNG".
std::string entryDescription(const IconEntry& entry);

// What a file holds, as a sentence for a refusal: "It holds a 32x32 2-colour image." or,
// sizes of one depth together, "It holds 3 images: 16x16 and 32x32 32-bit; 256x256 32-bit
// PNG."
std::string contentsText(const IconDirectory& directory);

// What a file that is no icon or cursor starts like, as a sentence for a refusal.
std::string notIconContents(std::span<const std::uint8_t> bytes);

}  // namespace kelvo::document
