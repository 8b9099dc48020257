#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "document/detail.h"

namespace kelvo::document {

struct IconEntry;

// Everything of a written file before its colour table: directory header, one entry and
// the image's information header.
inline constexpr std::size_t kIconHeaderBytes = 62;
inline constexpr std::size_t kInfoHeaderBytes = 40;
using IconHeader = std::array<std::uint8_t, kIconHeaderBytes>;

// The header of a one-image file in `detail`, made from the 62-byte template of
// fileform.dat by setting only the bytes that depend on the document. Icons get hot spot
// 0,0 whatever is passed, since those words are an icon's planes and bit count.
IconHeader makeIconHeader(std::span<const std::uint8_t> templateBytes, Kind kind, int detail,
                          int hotSpotX, int hotSpotY);

// The image of an icon or cursor file that the editor reads.
struct IconImage {
    int detail = 0;
    std::size_t imageOffset = 0;  // where its information header starts
    // The colour table as stored: the full 64 or 1024 bytes, or fewer when the image says
    // it uses fewer colours; the colour rows follow it.
    std::size_t colourTableBytes = 0;
    int hotSpotX = 0;  // low bytes of a cursor entry's two hot-spot words; 0 for an icon
    int hotSpotY = 0;
    int imageCount = 0;  // images listed in the file
    int entryIndex = 0;  // which of them this is, counted from 0
};

// The format of an image if it is one the editor edits as the file stores it: a plain
// 40-byte header, uncompressed, square, in one of the three formats.
std::optional<int> editableDetail(const IconEntry& entry);

// Checks the directory and picks the first image in one of the three formats, never
// reading outside `bytes`. An unsupported or damaged file throws DocumentError with a
// message naming `fileName`.
IconImage parseIconFile(std::span<const std::uint8_t> bytes, const std::string& fileName);

}  // namespace kelvo::document
