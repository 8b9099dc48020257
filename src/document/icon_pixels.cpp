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

// Unpacks one stored row of `Bits` bits a pixel into one index a pixel, a byte at a time:
// every pixel of every file checked or opened comes through here.
template <int Bits>
void unpackRow(const std::uint8_t* row, std::uint8_t* out, int width) {
    constexpr int perByte = 8 / Bits;
    constexpr auto mask = std::uint8_t((1 << Bits) - 1);
    int x = 0;
    for (; x + perByte <= width; x += perByte, ++row)
        for (int k = 0; k < perByte; ++k)
            out[x + k] = std::uint8_t((*row >> (8 - Bits * (k + 1))) & mask);
    for (int k = 0; x < width; ++x, ++k)
        out[x] = std::uint8_t((*row >> (8 - Bits * (k + 1))) & mask);
}

// A palette bitmap has 1, 4 or 8 bits a pixel.
void unpackRow(const std::uint8_t* row, std::uint8_t* out, int width, int bitCount) {
    if (bitCount == 1)
        unpackRow<1>(row, out, width);
    else if (bitCount == 4)
        unpackRow<4>(row, out, width);
    else
        unpackRow<8>(row, out, width);
}

void unpackRows(raster::Bitmap& target, std::span<const std::uint8_t> rows) {
    const int bitCount = target.bitCount();
    const std::size_t stride = rowBytes(target.width(), bitCount);
    std::uint8_t* indices = target.indices().data();
    for (int y = 0; y < target.height(); ++y) {
        const auto row = rows.subspan(std::size_t(target.height() - 1 - y) * stride, stride);
        unpackRow(row.data(), indices + std::size_t(y) * std::size_t(target.width()),
                  target.width(), bitCount);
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
