#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "document/detail.h"
#include "document/icon_directory.h"

namespace kelvo::document {

// One image of a family as it is written: its stored bytes and what its directory entry
// says of them.
struct FamilyEntry {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    int bitCount = 0;  // a bitmap's bits per pixel, a PNG's (32 for 8-bit RGBA)
    int hotSpotX = 0;  // written for cursors only
    int hotSpotY = 0;
};

// The largest edge a directory entry can name; larger images tell theirs only in their own
// header, which not every reader looks at.
inline constexpr int kLargestEntryEdge = 256;

// An entry read from a file, to be written again byte for byte, with its hot spot.
FamilyEntry keptEntry(const IconEntry& entry);

// A file of every entry in order: the directory (offsets recomputed, the image's own size
// and depth; a cursor entry's hot spot, an icon entry's planes 1 and bit count) and then
// each image's bytes as given. A document of one image in the three formats is written by
// saveDocument instead, from fileform.dat's template.
std::vector<std::uint8_t> writeIconFamily(Kind kind, std::span<const FamilyEntry> entries);

}  // namespace kelvo::document
