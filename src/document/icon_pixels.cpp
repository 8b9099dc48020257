/*
 * Turns the packed palette, colour rows and mask rows of a parsed image into two bitmaps. The
 * offsets follow one another from the information header on, so the parser's table size decides
 * where the rows are found. No length is checked again here.
 */
#include "document/icon_pixels.h"

#include <vector>

#include "document/detail.h"

namespace kelvo::document {

namespace {

std::vector<raster::Colour> tableColours(std::span<const std::uint8_t> table, int colours) {
    // Starting all black gives entries missing from a short table their colour. Each stored entry
    // is blue, green, red and an unused byte.
    std::vector<raster::Colour> palette(std::size_t(colours), raster::kBlack);
    for (std::size_t i = 0; i < palette.size() && 4 * i + 2 < table.size(); ++i)
        palette[i] = raster::rgb(table[4 * i + 2], table[4 * i + 1], table[4 * i]);
    return palette;
}

// Rows are stored from the bottom up, each padded to a multiple of four bytes.
std::size_t rowBytes(int width, int bitCount) {
    // For 16 pixels at 1 bit, (16 + 31) / 32 is 1, so a row takes 4 bytes although 2 hold its
    // pixels.
    return (std::size_t(width) * std::size_t(bitCount) + 31) / 32 * 4;
}

std::uint8_t packedIndex(std::span<const std::uint8_t> row, int x, int bitCount) {
    const std::size_t bit = std::size_t(x) * std::size_t(bitCount);
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12: byte 1,
    // shift 0, the low half. This needs a bit count that divides 8, so that no pixel straddles two
    // bytes.
    const int shift = 8 - bitCount - int(bit % 8);
    return std::uint8_t((row[bit / 8] >> shift) & ((1 << bitCount) - 1));
}

void unpackRows(raster::Bitmap& target, std::span<const std::uint8_t> rows) {
    const int bitCount = target.bitCount();
    const std::size_t stride = rowBytes(target.width(), bitCount);
    for (int y = 0; y < target.height(); ++y) {
        // In a 32-row image, y = 0 reads stored row 31.
        const auto row = rows.subspan(std::size_t(target.height() - 1 - y) * stride, stride);
        for (int x = 0; x < target.width(); ++x)
            target.setIndex(x, y, packedIndex(row, x, bitCount));
    }
}

}  // namespace

IconPixels decodeIconPixels(std::span<const std::uint8_t> bytes, const IconImage& image) {
    const DetailInfo& info = detailInfo(image.detail);
    const std::size_t tableAt = image.imageOffset + kInfoHeaderBytes;
    // The table's stored size is used, not the format's full one, or a shortened table would shift
    // every row.
    const std::size_t rowsAt = tableAt + image.colourTableBytes;
    const std::size_t maskAt = rowsAt + std::size_t(info.colourRowsBytes);
    const int edge = info.imageSize;

    IconPixels pixels{
        raster::Bitmap(edge, edge, info.bitCount,
                       tableColours(bytes.subspan(tableAt, image.colourTableBytes), info.colours)),
        raster::Bitmap(edge, edge, 1)};
    unpackRows(pixels.colour, bytes.subspan(rowsAt, std::size_t(info.colourRowsBytes)));
    unpackRows(pixels.mask, bytes.subspan(maskAt, std::size_t(info.maskRowsBytes)));
    return pixels;
}

}  // namespace kelvo::document
