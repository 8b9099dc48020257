#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "raster/bitmap.h"
#include "raster/icon_picture.h"
#include "raster/rgba_image.h"

namespace kelvo::raster {

// What is wrong with an image stored as a bitmap in an icon or cursor file, if anything.
enum class IconBitmapFault {
    None,
    HeaderTooShort,      // fewer bytes than its information header
    BadSize,             // a width or height of 0 or less
    TooLarge,            // wider or higher than any icon image
    UnknownCompression,  // a compression value no bitmap uses
    BadDepth,            // uncompressed or in bit fields at a depth no bitmap has
    TooManyColours,      // more colours listed than its depth has
    RowsTooShort,        // its bytes end before its colour and mask rows do
};

inline constexpr int kLargestIconEdge = 1024;

// Where the parts of such an image lie, from the start of its information header. The
// header's height counts the colour rows and the mask rows together.
struct IconBitmapLayout {
    IconBitmapFault fault = IconBitmapFault::None;
    std::uint32_t headerBytes = 0;
    std::int32_t headerWidth = 0;
    std::int32_t headerHeight = 0;
    int width = 0;   // of the image
    int height = 0;  // the header's height halved
    int bitCount = 0;
    std::uint32_t compression = 0;  // 0 none, 1 and 2 run lengths, 3 bit fields, 4 JPEG, 5 PNG
    std::uint32_t coloursUsed = 0;
    std::size_t tableAt = 0;
    std::size_t tableEntries = 0;
    std::size_t rowsAt = 0;
    std::size_t rowBytes = 0;
    std::size_t maskAt = 0;
    std::size_t maskRowBytes = 0;
    std::size_t end = 0;  // just past the mask rows
    // A 32-bit image whose bytes end with its colour rows, as Pillow writes them: its alpha
    // is its mask.
    bool maskFromAlpha = false;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue and alpha bit fields
    // Whether decodeIconBitmap reads it: no fault, and uncompressed at 1, 4, 8, 16, 24 or
    // 32 bits, or in bit fields at 16 or 32.
    bool decodable = false;
};

// A bitmap information header of 40 bytes or one of its longer successors (52, 56, 108,
// 124) that begin with the same fields.
bool isIconBitmapHeader(std::uint32_t headerBytes);

// Reads the header at the start of `image` and checks that the parts it promises lie in
// `image`; never throws, never reads outside it.
IconBitmapLayout iconBitmapLayout(std::span<const std::uint8_t> image);

// Decodes an image whose layout is decodable. A 32-bit image with no alpha at all, as
// older programs write them, is opaque wherever its mask is.
IconPicture decodeIconBitmap(std::span<const std::uint8_t> image, const IconBitmapLayout& layout);

// The bytes of an image stored as a bitmap: a 40-byte information header, the full
// colour table of a palette bitmap, its colour rows and the mask's rows.
std::vector<std::uint8_t> encodeIconBitmap(const Bitmap& colour, const Bitmap& mask);
// The same for a 32-bit image; its mask is set where alpha is 0, as readers expect.
std::vector<std::uint8_t> encodeIconBitmap(const RgbaImage& image);

}  // namespace kelvo::raster
