/*
 * Converts between the bytes of a Windows bitmap file and a Bitmap. Decoding checks the headers
 * completely before it allocates pixels, then reads uncompressed rows itself or hands compressed
 * data to decodeRle. Whatever is refused here ends in a BmpFormatError with a translated message.
 * Encoding writes uncompressed rows, bottom row first, behind a 40-byte info header. Both
 * directions share rowBytes, so they agree on the row padding.
 */
#include "raster/bmp_codec.h"

#include <algorithm>
#include <cstdlib>

#include "raster/bmp_rle.h"
#include "raster/byte_reader.h"
#include "raster/translation.h"

namespace kelvo::raster {

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint64_t kInfoHeaderSize = 40;
constexpr std::int64_t kLargestEdge = 16384;
// Compressed rows can describe a picture far larger than their bytes; this keeps what a
// small file can make the reader allocate to 16 MiB.
constexpr std::int64_t kLargestCompressedEdge = 4096;

// QT_TRANSLATE_NOOP marks these texts for the translation tools without translating them; require
// looks them up when it throws. Its context must stay "BmpCodec" as here, or the lookup finds
// nothing.
const char* const kNotBitmap = QT_TRANSLATE_NOOP("BmpCodec", "The file is not a Windows bitmap.");
const char* const kIncomplete =
    QT_TRANSLATE_NOOP("BmpCodec", "The bitmap's pixel data is incomplete.");
const char* const kBadSize =
    QT_TRANSLATE_NOOP("BmpCodec", "The bitmap's width or height is not valid.");
const char* const kTooLarge =
    QT_TRANSLATE_NOOP("BmpCodec", "The bitmap is more than 16384 pixels wide or high.");
const char* const kCompressedTooLarge =
    QT_TRANSLATE_NOOP("BmpCodec", "The compressed bitmap is more than 4096 pixels wide or high.");
const char* const kCompressed =
    QT_TRANSLATE_NOOP("BmpCodec", "Compressed bitmaps are not supported.");
const char* const kDeepColour =
    QT_TRANSLATE_NOOP("BmpCodec", "Bitmaps of 16 or 32 bits per pixel are not supported.");
const char* const kBadDepth =
    QT_TRANSLATE_NOOP("BmpCodec", "The bitmap's number of bits per pixel is not valid.");
const char* const kBadTable =
    QT_TRANSLATE_NOOP("BmpCodec", "The bitmap's colour table is damaged.");

// Rows are padded to a multiple of four bytes. Ten pixels of 24 bits are 240 bits: (240 + 31) / 32
// gives 8 words, so 32 bytes, two of them padding.
std::uint64_t rowBytes(std::int64_t width, int bitCount) {
    return std::uint64_t((width * bitCount + 31) / 32 * 4);
}

struct Header {
    std::uint64_t infoSize = 0;
    std::uint64_t pixelOffset = 0;
    std::int64_t width = 0;
    // In 64 bits, std::abs of the lowest 32-bit height does not overflow.
    std::int64_t height = 0;  // negative for rows stored top row first
    int bitCount = 0;
    std::uint32_t compression = 0;  // 0 none, 1 RLE8, 2 RLE4
    std::uint64_t colourCount = 0;
};

void require(bool ok, const char* message) {
    if (!ok)
        throw BmpFormatError(translate("BmpCodec", message));
}

// Reads at fixed offsets from the start of the file, so readHeader must have checked the size
// first. Depths 16 and 32 are tested before the general check to get their own message.
void checkDepth(const ByteReader& in, int bitCount) {
    require(in.u16(26) == 1, kNotBitmap);
    require(bitCount != 16 && bitCount != 32, kDeepColour);
    require(bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24, kBadDepth);
    const std::uint32_t compression = in.u32(30);
    // RLE8 goes only with 8 bits and RLE4 only with 4; any other pairing is refused as
    // unsupported.
    require(compression == 0 || (compression == 1 && bitCount == 8) ||
                (compression == 2 && bitCount == 4),
            kCompressed);
}

Header readHeader(const ByteReader& in) {
    // Covers the fixed fields read below, the last of which ends at byte 50.
    require(in.size() >= kFileHeaderSize + kInfoHeaderSize, kNotBitmap);
    require(in.u8(0) == 'B' && in.u8(1) == 'M', kNotBitmap);
    Header h;
    h.infoSize = in.u32(14);
    // A longer info header is accepted and its extra fields are ignored; its size still matters,
    // as the colour table starts right after it.
    require(h.infoSize >= kInfoHeaderSize && in.holds(kFileHeaderSize, h.infoSize), kNotBitmap);
    h.pixelOffset = in.u32(10);
    h.width = in.i32(18);
    h.height = in.i32(22);
    require(h.width > 0 && h.height != 0, kBadSize);
    require(h.width <= kLargestEdge && std::abs(h.height) <= kLargestEdge, kTooLarge);
    h.bitCount = in.u16(28);
    checkDepth(in, h.bitCount);
    h.compression = in.u32(30);
    // Compressed rows always run from the bottom up.
    require(h.compression == 0 || h.height > 0, kBadSize);
    require(h.compression == 0 ||
                (h.width <= kLargestCompressedEdge && h.height <= kLargestCompressedEdge),
            kCompressedTooLarge);
    if (h.bitCount <= 8) {
        const std::uint64_t used = in.u32(46);
        // Zero stands for a full table: 16 entries at 4 bits. A smaller count is kept, and indices
        // beyond it read as black; a larger one is refused, as no index could reach the extra
        // entries.
        h.colourCount = used == 0 ? std::uint64_t{1} << h.bitCount : used;
        require(h.colourCount <= std::uint64_t{1} << h.bitCount, kBadTable);
        require(in.holds(kFileHeaderSize + h.infoSize, 4 * h.colourCount), kBadTable);
    }
    return h;
}

std::vector<Colour> readPalette(const ByteReader& in, const Header& h) {
    std::vector<Colour> palette;
    const auto table = in.bytes(kFileHeaderSize + h.infoSize, 4 * h.colourCount);
    // Four bytes per entry, in the order blue, green, red and one unused.
    for (std::size_t i = 0; i + 3 < table.size(); i += 4)
        palette.push_back(rgb(table[i + 2], table[i + 1], table[i]));
    return palette;
}

// A palette row goes straight into the stored indices, a row at a time. The row and the
// indices never overlap, which lets the compiler unpack many pixels at once.
void readRow(std::span<const std::uint8_t> row, Bitmap& b, int y) {
    const auto width = std::size_t(b.width());
    if (!b.isPalette()) {
        for (std::size_t x = 0; x < width; ++x)
            b.setPixel(int(x), y, rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
        return;
    }
    const std::uint8_t* __restrict in = row.data();
    std::uint8_t* __restrict out = b.indices().data() + std::size_t(y) * width;
    switch (b.bitCount()) {
        case 1:
            // The highest bit is the leftmost pixel: 0xA0 unpacks to 1, 0, 1 and five zeros.
            for (std::size_t x = 0; x < width; ++x)
                out[x] = std::uint8_t(in[x / 8] >> (7 - x % 8) & 1);
            break;
        case 4:
            // The high half of a byte is the left pixel: 0x3C gives 3, then 12.
            for (std::size_t i = 0; i < width / 2; ++i) {
                out[2 * i] = std::uint8_t(in[i] >> 4);
                out[2 * i + 1] = std::uint8_t(in[i] & 0xF);
            }
            // An odd width leaves one pixel in the high half of a last byte: at width 5 the loop
            // fills pixels 0 to 3, and pixel 4 comes from byte 2.
            if (width % 2)
                out[width - 1] = std::uint8_t(in[width / 2] >> 4);
            break;
        default:
            std::copy_n(in, width, out);
            break;
    }
}

void putU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8 & 0xFF));
}

// Low half first, and putU16 puts the low byte first, so 1078 (0x436) becomes 36 04 00 00 in
// hexadecimal.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

void writeHeaders(std::vector<std::uint8_t>& out, const Bitmap& b, std::uint32_t tableSize,
                  std::uint32_t imageSize) {
    // Pixels follow both headers and the table: at 8 bits, 54 + 1024 = 1078.
    const std::uint32_t offset = std::uint32_t(kFileHeaderSize + kInfoHeaderSize) + tableSize;
    out.push_back('B');
    out.push_back('M');
    putU32(out, offset + imageSize);
    putU32(out, 0);
    putU32(out, offset);
    putU32(out, std::uint32_t(kInfoHeaderSize));
    putU32(out, std::uint32_t(b.width()));
    // A positive height declares the rows as stored from the bottom up, which is the order
    // encodeBmp writes them in.
    putU32(out, std::uint32_t(b.height()));
    putU16(out, 1);
    putU16(out, std::uint32_t(b.bitCount()));
    putU32(out, 0);  // uncompressed
    putU32(out, imageSize);
    // Zero colours used means a full table, so writePalette has to write every entry the depth
    // allows.
    for (int i = 0; i < 4; ++i) putU32(out, 0);  // resolution, colours used, important
}

void writePalette(std::vector<std::uint8_t>& out, const Bitmap& b) {
    // A short palette is filled up with black; otherwise the pixels would start before the offset
    // written in the header.
    const std::size_t entries = std::size_t{1} << b.bitCount();
    for (std::size_t i = 0; i < entries; ++i) {
        const Colour c = i < b.palette().size() ? b.palette()[i] : kBlack;
        out.insert(out.end(), {blueOf(c), greenOf(c), redOf(c), 0});
    }
}

void writeRow(std::vector<std::uint8_t>& out, const Bitmap& b, int y, std::size_t rowSize) {
    const std::size_t start = out.size();
    // The zeros matter: the 1-bit and 4-bit cases OR their pixels in, and the padding is never
    // written afterwards. The pointer is taken after the resize, which may move the buffer.
    out.resize(start + rowSize, 0);
    std::uint8_t* row = out.data() + start;
    for (int x = 0; x < b.width(); ++x) {
        const auto at = std::size_t(x);
        switch (b.bitCount()) {
            case 1:
                row[at / 8] |= std::uint8_t((b.index(x, y) & 1) << (7 - at % 8));
                break;
            case 4:
                // Even columns go to the high half, so indices 3 and 12 make 0x3C, the reverse of
                // readRow.
                row[at / 2] |= std::uint8_t((b.index(x, y) & 0xF) << (at % 2 ? 0 : 4));
                break;
            case 8:
                row[at] = b.index(x, y);
                break;
            default: {
                const Colour c = b.pixel(x, y);
                // At 32 bits the fourth byte of each pixel stays zero; the alpha is not written.
                const std::size_t bytes = std::size_t(b.bitCount() / 8);
                row[bytes * at] = blueOf(c);
                row[bytes * at + 1] = greenOf(c);
                row[bytes * at + 2] = redOf(c);
            }
        }
    }
}

}  // namespace

Bitmap decodeBmp(std::span<const std::uint8_t> bytes) {
    const ByteReader in(bytes);
    const Header h = readHeader(in);
    if (h.compression != 0) {
        // Keeps the subtraction below from wrapping round. The length of compressed data is not
        // known beforehand, so decodeRle gets everything up to the end of the file.
        require(h.pixelOffset <= in.size(), kIncomplete);
        Bitmap b(int(h.width), int(h.height), h.bitCount, readPalette(in, h));
        decodeRle(in.bytes(h.pixelOffset, in.size() - h.pixelOffset), b);
        return b;
    }
    const std::uint64_t stride = rowBytes(h.width, h.bitCount);
    const std::uint64_t rows = std::uint64_t(std::abs(h.height));
    // Checked before the bitmap is created, so a short file cannot cause a large allocation by its
    // header alone.
    require(in.holds(h.pixelOffset, stride * rows), kIncomplete);
    Bitmap b(int(h.width), int(rows), h.bitCount,
             h.bitCount <= 8 ? readPalette(in, h) : std::vector<Colour>{});
    for (std::uint64_t r = 0; r < rows; ++r) {
        // With three rows stored bottom up, stored row 0 is y = 2; with a negative height it is y
        // = 0.
        const int y = h.height > 0 ? int(rows - 1 - r) : int(r);
        readRow(in.bytes(h.pixelOffset + r * stride, stride), b, y);
    }
    return b;
}

std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap) {
    const std::size_t stride = std::size_t(rowBytes(bitmap.width(), bitmap.bitCount()));
    const std::uint32_t imageSize = std::uint32_t(stride * std::size_t(bitmap.height()));
    // Four bytes for each of 2^bitCount entries: 8 bytes at 1 bit, 64 at 4, 1024 at 8.
    const std::uint32_t tableSize = bitmap.isPalette() ? 4u << bitmap.bitCount() : 0;
    std::vector<std::uint8_t> out;
    out.reserve(kFileHeaderSize + kInfoHeaderSize + tableSize + imageSize);
    writeHeaders(out, bitmap, tableSize, imageSize);
    if (bitmap.isPalette())
        writePalette(out, bitmap);
    for (int y = bitmap.height() - 1; y >= 0; --y) writeRow(out, bitmap, y, stride);
    return out;
}

}  // namespace kelvo::raster
