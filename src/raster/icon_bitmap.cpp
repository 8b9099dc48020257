/*
 * Converts between the device-independent bitmap stored inside an icon or cursor file and the
 * pictures used in memory. Reading takes two steps: iconBitmapLayout checks the header and works
 * out the offset of the colour table, colour rows and mask rows, then decodeIconBitmap reads
 * pixels at those offsets without checking each one, so it needs the layout of the very same
 * bytes. Writing runs straight through, in file order: header, table, colour rows, mask rows. Both
 * directions share strideOf for row lengths and store rows from the bottom up, while bitmaps in
 * memory run from the top down.
 */
#include "raster/icon_bitmap.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "raster/byte_order.h"

namespace kelvo::raster {

namespace {

constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kNoCompression = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// Bytes in a stored row, rounded up to a multiple of 4. With 5 pixels of 24 bits, (120 + 31) / 32
// is 4 words, so 16 bytes hold 15 bytes of pixels and one of padding.
std::size_t strideOf(int width, int bitCount) {
    return (std::size_t(width) * std::size_t(bitCount) + 31) / 32 * 4;
}

// Compressions of the bitmap formats: none, run lengths, bit fields, JPEG, PNG, alpha bit
// fields, and the three of the printing formats.
bool knownCompression(std::uint32_t c) {
    return c <= 6 || (c >= 11 && c <= 13);
}

// Narrower than knownCompression: run lengths, JPEG and the like are valid compressions but have
// no decoder here, so iconBitmapLayout leaves them undecodable without calling them a fault.
bool decodableDepth(std::uint32_t compression, int bitCount) {
    if (compression == kNoCompression)
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
               bitCount == 24 || bitCount == 32;
    return compression == kBitFields && (bitCount == 16 || bitCount == 32);
}

// The bit fields of red, green, blue and alpha: in the header, after a 40-byte one, or the
// depth's own.
bool readMasks(std::span<const std::uint8_t> image, IconBitmapLayout& l) {
    if (l.compression != kBitFields && l.compression != kAlphaBitFields) {
        // An uncompressed 16-bit pixel has five bits per colour, red in bits 10 to 14. The alpha
        // mask of 0 makes field() fall back to opaque.
        l.masks = l.bitCount == 16 ? std::array<std::uint32_t, 4>{0x7C00, 0x03E0, 0x001F, 0}
                                   : std::array<std::uint32_t, 4>{0xFF0000, 0xFF00, 0xFF, 0};
        return true;
    }
    // With bit fields, a 40- or 52-byte header gives three masks, so masks[3] keeps its 0 and the
    // pixels decode as opaque; from 56 bytes on the alpha mask is part of the header.
    const std::size_t count = l.compression == kAlphaBitFields || l.headerBytes >= 56 ? 4 : 3;
    if (image.size() < kInfoHeaderBytes + 4 * count)
        return false;
    // The same offset serves every header size: masks that follow a 40-byte header start at byte
    // 40, and so do those built into the longer headers.
    for (std::size_t i = 0; i < count; ++i) l.masks[i] = le32(image, kInfoHeaderBytes + 4 * i);
    return true;
}

std::size_t tableStart(const IconBitmapLayout& l) {
    // Longer headers already contain the masks, so the table follows them directly; after a
    // 40-byte header the masks come first and push the table back.
    if (l.headerBytes > kInfoHeaderBytes)
        return l.headerBytes;
    if (l.compression == kBitFields)
        return kInfoHeaderBytes + 12;
    return l.compression == kAlphaBitFields ? kInfoHeaderBytes + 16 : kInfoHeaderBytes;
}

// Works on a copy and returns it, so the caller still sees the header fields read before the fault
// was found.
IconBitmapLayout fault(IconBitmapLayout l, IconBitmapFault f) {
    l.fault = f;
    l.decodable = false;
    return l;
}

}  // namespace

bool isIconBitmapHeader(std::uint32_t headerBytes) {
    return headerBytes == 40 || headerBytes == 52 || headerBytes == 56 || headerBytes == 108 ||
           headerBytes == 124;
}

IconBitmapLayout iconBitmapLayout(std::span<const std::uint8_t> image) {
    IconBitmapLayout l;
    if (image.size() < 4)
        return fault(l, IconBitmapFault::HeaderTooShort);
    l.headerBytes = le32(image, 0);
    // A first word that is no known header size is not a fault: the result has fault None and
    // decodable false, which tells the caller that this is not such a bitmap.
    if (!isIconBitmapHeader(l.headerBytes))
        return l;
    if (image.size() < l.headerBytes)
        return fault(l, IconBitmapFault::HeaderTooShort);
    l.headerWidth = std::int32_t(le32(image, 4));
    l.headerHeight = std::int32_t(le32(image, 8));
    l.bitCount = int(le16(image, 14));
    l.compression = le32(image, 16);
    l.coloursUsed = le32(image, 32);
    // The height counts colour and mask rows, so 2 is the least that leaves one row after halving.
    // Negative heights, which mean top-down rows in other bitmaps, are refused too.
    if (l.headerWidth <= 0 || l.headerHeight < 2)
        return fault(l, IconBitmapFault::BadSize);
    if (l.headerWidth > kLargestIconEdge || l.headerHeight / 2 > kLargestIconEdge)
        return fault(l, IconBitmapFault::TooLarge);
    l.width = int(l.headerWidth);
    l.height = int(l.headerHeight / 2);
    if (!knownCompression(l.compression))
        return fault(l, IconBitmapFault::UnknownCompression);
    // The range test on the depth comes first because it keeps the shift within the width of the
    // integer.
    if (l.bitCount >= 1 && l.bitCount <= 8 && l.coloursUsed > 1u << l.bitCount)
        return fault(l, IconBitmapFault::TooManyColours);
    // Past this point the depth is one of 1, 4, 8, 16, 24 or 32, which the table size and the
    // readers rely on.
    if (!decodableDepth(l.compression, l.bitCount))
        return l.compression == kNoCompression || l.compression == kBitFields
                   ? fault(l, IconBitmapFault::BadDepth)
                   : l;
    if (!readMasks(image, l))
        return fault(l, IconBitmapFault::HeaderTooShort);

    const bool palette = l.bitCount <= 8;
    l.tableAt = tableStart(l);
    // A count of 0 means a full table at palette depths, so 16 entries at 4 bits, but no table at
    // the others. A true-colour image may still list colours, and its rows then start after them.
    l.tableEntries = l.coloursUsed != 0 || !palette ? l.coloursUsed : std::size_t{1} << l.bitCount;
    // For 32 by 32 pixels at 4 bits with a 40-byte header and a full table, the rows start at 40 +
    // 64 = 104, the mask at 104 + 32 * 16 = 616, and the end is 616 + 32 * 4 = 744.
    l.rowsAt = l.tableAt + 4 * l.tableEntries;
    l.rowBytes = strideOf(l.width, l.bitCount);
    l.maskRowBytes = strideOf(l.width, 1);
    l.maskAt = l.rowsAt + l.rowBytes * std::size_t(l.height);
    l.end = l.maskAt + l.maskRowBytes * std::size_t(l.height);
    // A table listing billions of colours ends past any image as well.
    if (l.tableEntries > image.size())
        return fault(l, IconBitmapFault::RowsTooShort);
    // Only an exact fit counts as an image without mask rows; one that stops partway through them
    // is still RowsTooShort. Moving `end` back to the end of the colour rows lets the check below
    // pass.
    if (l.end > image.size() && l.bitCount == 32 && l.maskAt == image.size()) {
        l.maskFromAlpha = true;
        l.end = l.maskAt;
    }
    if (l.end > image.size())
        return fault(l, IconBitmapFault::RowsTooShort);
    l.decodable = true;
    return l;
}

namespace {

// Rows are stored from the bottom up.
std::span<const std::uint8_t> rowOf(std::span<const std::uint8_t> image, std::size_t at,
                                    std::size_t stride, int height, int y) {
    // `y` counts from the top, so row 0 is the last one stored: at height 32 it starts 31 strides
    // after `at`.
    return image.subspan(at + std::size_t(height - 1 - y) * stride, stride);
}

void readMask(std::span<const std::uint8_t> image, const IconBitmapLayout& l, Bitmap& mask) {
    std::uint8_t* out = mask.indices().data();
    for (int y = 0; y < l.height; ++y) {
        const auto row = rowOf(image, l.maskAt, l.maskRowBytes, l.height, y);
        // The leftmost pixel is the highest bit of its byte: x = 10 is bit 5 of byte 1. Stopping
        // at the width skips the padding.
        for (std::size_t x = 0; x < std::size_t(l.width); ++x)
            *out++ = std::uint8_t(row[x / 8] >> (7 - x % 8) & 1);
    }
}

std::vector<Colour> paletteOf(std::span<const std::uint8_t> image, const IconBitmapLayout& l) {
    // The palette gets all 2^bits entries even if the file lists fewer; the rest stay black, so
    // every index the rows can hold has a colour.
    std::vector<Colour> palette(std::size_t{1} << l.bitCount, kBlack);
    for (std::size_t i = 0; i < std::min(l.tableEntries, palette.size()); ++i) {
        const std::size_t at = l.tableAt + 4 * i;
        // Entries are stored as blue, green, red and a fourth byte that is ignored.
        palette[i] = rgb(image[at + 2], image[at + 1], image[at]);
    }
    return palette;
}

void readIndices(std::span<const std::uint8_t> image, const IconBitmapLayout& l, Bitmap& colour) {
    const int bits = l.bitCount;
    const unsigned all = (1u << bits) - 1;
    std::uint8_t* out = colour.indices().data();
    for (int y = 0; y < l.height; ++y) {
        const auto row = rowOf(image, l.rowsAt, l.rowBytes, l.height, y);
        for (std::size_t x = 0; x < std::size_t(l.width); ++x) {
            // At 1, 4 or 8 bits a pixel never straddles two bytes. At 4 bits, x = 3 starts at bit
            // 12: byte 1, shifted by 8 - 4 - 4 = 0, which is the low half.
            const std::size_t bit = x * std::size_t(bits);
            *out++ = std::uint8_t(row[bit / 8] >> (8 - bits - int(bit % 8)) & all);
        }
    }
}

void readTrueColour(std::span<const std::uint8_t> image, const IconBitmapLayout& l,
                    Bitmap& colour) {
    Colour* out = colour.colours().data();
    for (int y = 0; y < l.height; ++y) {
        const auto row = rowOf(image, l.rowsAt, l.rowBytes, l.height, y);
        for (std::size_t x = 0; x < std::size_t(l.width); ++x)
            *out++ = rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }
}

// The stored words of a 32-bit image as they are, alpha included.
void readWords(std::span<const std::uint8_t> image, const IconBitmapLayout& l, RgbaImage& rgba) {
    Argb* out = rgba.pixels.data();
    for (int y = 0; y < l.height; ++y) {
        const auto row = rowOf(image, l.rowsAt, l.rowBytes, l.height, y);
        for (std::size_t x = 0; x < std::size_t(l.width); ++x) *out++ = le32(row, 4 * x);
    }
}

// One channel of a bit-field pixel, scaled to 8 bits; `fallback` where the field is empty.
std::uint8_t field(std::uint32_t value, std::uint32_t mask, std::uint8_t fallback) {
    if (mask == 0)
        return fallback;
    const int shift = std::countr_zero(mask);
    // The field's largest value, which maps to 255. For mask 0x7C00 the shift is 10 and `top` is
    // 31, so a field of 16 becomes 16 * 255 / 31 = 131.
    const std::uint32_t top = mask >> shift;
    return std::uint8_t(((value & mask) >> shift) * 255u / top);
}

void readBitFields(std::span<const std::uint8_t> image, const IconBitmapLayout& l,
                   RgbaImage& rgba) {
    const auto& m = l.masks;
    Argb* out = rgba.pixels.data();
    for (int y = 0; y < l.height; ++y) {
        const auto row = rowOf(image, l.rowsAt, l.rowBytes, l.height, y);
        for (std::size_t x = 0; x < std::size_t(l.width); ++x) {
            const std::uint32_t v = l.bitCount == 16 ? le16(row, 2 * x) : le32(row, 4 * x);
            *out++ = argb(rgb(field(v, m[0], 0), field(v, m[1], 0), field(v, m[2], 0)),
                          field(v, m[3], 0xFF));
        }
    }
}

// Clears masked pixels to transparent in `rgba` only; `colour` and `mask` keep what the file
// stored under the mask.
void showThroughMask(IconPicture& p) {
    const std::vector<std::uint8_t>& mask = p.mask.indices();
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (mask[i])
            p.rgba.pixels[i] = 0;
}

}  // namespace

IconPicture decodeIconBitmap(std::span<const std::uint8_t> image, const IconBitmapLayout& l) {
    // The readers below index the image without checks of their own and depend on this test.
    if (!l.decodable || l.end > image.size())
        throw std::invalid_argument("not a decodable icon bitmap");
    IconPicture p;
    p.bitCount = l.bitCount;
    p.rgba = RgbaImage(l.width, l.height);
    p.mask = Bitmap(l.width, l.height, 1);
    if (!l.maskFromAlpha)
        readMask(image, l, p.mask);
    // Bit-field and 16-bit images are delivered as `rgba` and `mask` alone, with `colour` left
    // empty.
    p.editable = l.compression == kNoCompression && l.bitCount != 16;
    if (l.bitCount <= 8) {
        p.colour = Bitmap(l.width, l.height, l.bitCount, paletteOf(image, l));
        readIndices(image, l, p.colour);
        const std::vector<Colour>& palette = p.colour.palette();
        for (std::size_t i = 0; i < p.rgba.pixels.size(); ++i)
            p.rgba.pixels[i] = argb(palette[p.colour.indices()[i]], 0xFF);
    } else if (l.bitCount == 24) {
        p.colour = Bitmap(l.width, l.height, 24);
        readTrueColour(image, l, p.colour);
        for (std::size_t i = 0; i < p.rgba.pixels.size(); ++i)
            p.rgba.pixels[i] = argb(p.colour.colours()[i], 0xFF);
    } else if (p.editable) {
        readWords(image, l, p.rgba);
        const bool anyAlpha = std::any_of(p.rgba.pixels.begin(), p.rgba.pixels.end(),
                                          [](Argb w) { return alphaOf(w) != 0; });
        if (l.maskFromAlpha)
            for (std::size_t i = 0; i < p.rgba.pixels.size(); ++i)
                p.mask.indices()[i] = alphaOf(p.rgba.pixels[i]) == 0 ? 1 : 0;
        // Pixels with alpha of their own are returned as stored, without applying the mask to
        // them. A mask made from alpha would add nothing, even when all alpha is 0.
        if (anyAlpha || l.maskFromAlpha)
            return p;
        // With alpha 0 throughout and a stored mask, the mask decides: 0x00112233 becomes
        // 0xFF112233 here, then 0 below if its mask bit is set.
        for (Argb& w : p.rgba.pixels) w |= 0xFF000000u;
    } else {
        readBitFields(image, l, p.rgba);
    }
    showThroughMask(p);
    return p;
}

namespace {

std::vector<std::uint8_t> headerFor(int width, int height, int bitCount) {
    const std::size_t table = bitCount <= 8 ? 4u << bitCount : 0;
    // Counts colour and mask rows together, as the header's size field does; the table is left
    // out.
    const std::size_t rows = (strideOf(width, bitCount) + strideOf(width, 1)) * std::size_t(height);
    std::vector<std::uint8_t> out;
    out.reserve(kInfoHeaderBytes + table + rows);
    appendLe32(out, kInfoHeaderBytes);
    appendLe32(out, std::uint32_t(width));
    // Doubled to cover the mask rows, which iconBitmapLayout undoes by halving.
    appendLe32(out, std::uint32_t(2 * height));
    appendLe16(out, 1);
    appendLe16(out, std::uint16_t(bitCount));
    appendLe32(out, kNoCompression);
    appendLe32(out, std::uint32_t(rows));
    // Colours used stays 0, which readers take as a full table, so the caller must write all
    // 2^bits entries.
    for (int i = 0; i < 4; ++i) appendLe32(out, 0);  // resolution, colours used, important
    return out;
}

// Appends `height` rows from the bottom up, each `stride` bytes, filled by `fill(row, y)`.
template <class Fill>
void appendRows(std::vector<std::uint8_t>& out, int height, std::size_t stride, Fill&& fill) {
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        // The new row has to start as zeros: the fillers set bits with |= and leave the padding
        // alone. The pointer handed to `fill` holds only until the next resize.
        out.resize(start + stride, 0);
        fill(out.data() + start, y);
    }
}

void appendMask(std::vector<std::uint8_t>& out, const Bitmap& mask) {
    appendRows(out, mask.height(), strideOf(mask.width(), 1), [&](std::uint8_t* row, int y) {
        for (int x = 0; x < mask.width(); ++x)
            row[x / 8] |= std::uint8_t((mask.index(x, y) & 1) << (7 - x % 8));
    });
}

}  // namespace

std::vector<std::uint8_t> encodeIconBitmap(const Bitmap& colour, const Bitmap& mask) {
    const int bits = colour.bitCount();
    // 32-bit pictures go through the RgbaImage overload, which derives the mask from alpha.
    if (bits == 32 || mask.bitCount() != 1 || mask.width() != colour.width() ||
        mask.height() != colour.height())
        throw std::invalid_argument("an icon bitmap needs a colour bitmap and its mask");
    std::vector<std::uint8_t> out = headerFor(colour.width(), colour.height(), bits);
    if (colour.isPalette())
        for (std::size_t i = 0; i < std::size_t{1} << bits; ++i) {
            // Short palettes are filled up with black, because the header promises a full table
            // and the rows are expected right after it.
            const Colour c = i < colour.palette().size() ? colour.palette()[i] : kBlack;
            out.insert(out.end(), {blueOf(c), greenOf(c), redOf(c), 0});
        }
    appendRows(out, colour.height(), strideOf(colour.width(), bits), [&](std::uint8_t* row, int y) {
        for (int x = 0; x < colour.width(); ++x) {
            const auto at = std::size_t(x);
            if (bits == 24) {
                const Colour c = colour.pixel(x, y);
                row[3 * at] = blueOf(c);
                row[3 * at + 1] = greenOf(c);
                row[3 * at + 2] = redOf(c);
            } else {
                const std::size_t bit = at * std::size_t(bits);
                // Mirrors readIndices. The index must fit in `bits` bits, or it would spill into
                // the pixel on its left.
                row[bit / 8] |= std::uint8_t(colour.index(x, y) << (8 - bits - int(bit % 8)));
            }
        }
    });
    appendMask(out, mask);
    return out;
}

std::vector<std::uint8_t> encodeIconBitmap(const RgbaImage& image) {
    std::vector<std::uint8_t> out = headerFor(image.width, image.height, 32);
    appendRows(out, image.height, strideOf(image.width, 32), [&](std::uint8_t* row, int y) {
        for (int x = 0; x < image.width; ++x) {
            const Argb p = image.pixel(x, y);
            // Lowest byte first, the order in which readWords reads the word back.
            for (int i = 0; i < 4; ++i) row[4 * x + i] = std::uint8_t(p >> (8 * i));
        }
    });
    Bitmap mask(image.width, image.height, 1);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            mask.setIndex(x, y, alphaOf(image.pixel(x, y)) == 0 ? 1 : 0);
    appendMask(out, mask);
    return out;
}

}  // namespace kelvo::raster
