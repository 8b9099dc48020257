/*
 * Fills a format from the detail table and turns raw palette bytes into colours.
 */
#include "document/document.h"

namespace kelvo::document {

void Format::setDetail(int d) {
    // Looked up first, so a bad number throws before a field changes.
    const DetailInfo& info = detailInfo(d);
    detail = d;
    imageSize = info.imageSize;
    viewSize = info.viewSize;
    zoom = info.zoom;
    bitCount = info.bitCount;
}

void Format::setZoom(int z) {
    zoom = z;
    viewSize = imageSize * z;
}

std::vector<raster::Colour> paletteColours(const PaletteBytes& bytes, std::uint8_t bitCount) {
    // 4 bits give 16 entries, 8 give 256, which use all 1024 bytes.
    const std::size_t count = std::size_t(1) << bitCount;
    std::vector<raster::Colour> colours(count);
    for (std::size_t i = 0; i < count; ++i)
        colours[i] = raster::rgb(bytes[4 * i + 2], bytes[4 * i + 1], bytes[4 * i]);
    return colours;
}

}  // namespace kelvo::document
