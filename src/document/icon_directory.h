#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "raster/icon_bitmap.h"

namespace kelvo::document {

enum class EntryStorage { Bitmap, Png, Unknown };

// What is wrong with one image of a file, if anything.
enum class EntryFault {
    None,
    HeaderTooShort,      // its bytes end inside its header
    BadSize,             // a bitmap header's width or height of 0 or less
    TooLarge,            // wider or higher than any icon image
    UnknownCompression,  // a compression value no bitmap uses
    BadDepth,            // uncompressed at a depth no bitmap has
    TooManyColours,      // more colours listed than its depth has
    RowsTooShort,        // its bytes end before its colour and mask rows do
    BadPngHeader,        // a PNG signature without a readable header chunk, or one whose
                         // depth and colour type PNG does not allow
    UnknownFormat,       // neither a bitmap header nor a PNG signature
};

// The 16 bytes of a directory entry as the file gives them.
struct DirectoryFields {
    std::uint8_t width = 0;  // 0 stands for 256
    std::uint8_t height = 0;
    std::uint8_t colourCount = 0;
    std::uint8_t reserved = 0;
    std::uint16_t planes = 0;    // a cursor's hot-spot column
    std::uint16_t bitCount = 0;  // a cursor's hot-spot row
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

// One image of an icon or cursor file, in the file's order.
struct IconEntry {
    // From the image itself; from the directory (0 meaning 256) where the image cannot say.
    int width = 0;
    int height = 0;
    // A bitmap header's bits per pixel, or a PNG's (8 for an 8-bit palette, 32 for RGBA).
    int bitCount = 0;
    EntryStorage storage = EntryStorage::Unknown;
    int pngColourType = -1;  // a PNG's colour type: 0 grey, 2 RGB, 3 palette, 4 and 6 alpha
    // A cursor file's entry words; 0 in an icon file, where they are planes and bit count.
    int hotSpotX = 0;
    int hotSpotY = 0;
    DirectoryFields fields;
    std::vector<std::uint8_t> bytes;  // the image exactly as stored
    EntryFault fault = EntryFault::None;
    raster::IconBitmapLayout layout;  // where a bitmap image's parts lie
};

struct IconDirectory {
    int type = 1;  // 1 icon, 2 cursor, as the file says
    std::vector<IconEntry> entries;
};

// Reads the directory of an icon or cursor file and every entry's header, never reading
// outside `bytes`. A file that is no icon or cursor, or whose directory is damaged or lists
// an image outside the file, throws UnsupportedFileError naming `fileName`; a damaged image
// is only noted in its entry's fault.
IconDirectory listIconDirectory(std::span<const std::uint8_t> bytes, const std::string& fileName);

// As listIconDirectory, and a damaged image throws UnsupportedFileError too: nothing of the
// file is guessed.
IconDirectory readIconDirectory(std::span<const std::uint8_t> bytes, const std::string& fileName);

// "an image is shorter than its pixel rows": what a damaged entry's fault says, completing
// "x.ico is damaged: ".
std::string entryFaultText(const IconEntry& entry);

}  // namespace kelvo::document
