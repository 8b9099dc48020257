#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/icon_directory.h"
#include "raster/icon_picture.h"

namespace kelvo::document {

// One image of a file: its entry as stored and its picture; no picture for an image the
// editor can only keep (run-length or JPEG compressed).
struct FamilyImage {
    IconEntry entry;
    std::optional<raster::IconPicture> picture;
};

// Every image of an icon or cursor file, in the file's order.
struct IconFamily {
    int type = 1;  // 1 icon, 2 cursor, as the file says
    std::vector<FamilyImage> images;
};

// The most pixels a family's images may hold together, so that entries sharing their bytes
// cannot make a small file take a great deal of memory.
inline constexpr std::uint64_t kLargestFamilyPixels = std::uint64_t{1} << 24;

// Reads the directory and decodes every image. Whatever is damaged (a directory entry, an
// image's header or rows, a PNG's data) throws UnsupportedFileError naming `fileName`, as
// do images holding more than kLargestFamilyPixels in all.
IconFamily readIconFamily(std::span<const std::uint8_t> bytes, const std::string& fileName);

}  // namespace kelvo::document
