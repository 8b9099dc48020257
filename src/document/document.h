#pragma once

#include <cstdint>
#include <string>

#include "document/data_files.h"
#include "document/detail.h"
#include "document/temp_names.h"
#include "raster/canvas.h"

namespace kelvo::document {

// The format of a document: its kind and the detail table's values, set together.
struct Format {
    Kind kind = Kind::Icon;
    int detail = 0;
    int imageSize = 0;
    int viewSize = 0;
    int zoom = 0;
    std::uint8_t bitCount = 0;

    void setDetail(int d);
    friend bool operator==(const Format&, const Format&) = default;
};

// One open icon or cursor: its format, colour table, hot spot and the two bitmaps at 1:1.
struct Document {
    Format format;
    PaletteBytes palette{};
    std::string fileName;
    TempNames temp;
    int hotSpotX = 0;
    int hotSpotY = 0;
    bool loading = true;  // until the document is built; nothing draws meanwhile
    // The colour (XOR) bitmap: imageSize square, bitCount bits, the document's colour table.
    raster::Canvas picToUse;
    // The mask (AND) bitmap: one bit, a set bit (white) is a transparent pixel.
    raster::Canvas picMask;
    // The palette grid's picture, as the temporary palette bitmap holds it.
    raster::Bitmap paletteGrid;
};

// The colours of the first 16 or all 256 entries of `bytes` (blue, green, red, reserved).
std::vector<raster::Colour> paletteColours(const PaletteBytes& bytes, std::uint8_t bitCount);

}  // namespace kelvo::document
