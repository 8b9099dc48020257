/*
 * Takes icon images through encodeIconBitmap, iconBitmapLayout and decodeIconBitmap and compares
 * what comes back with what went in. The layout step examines the bytes first and reports sizes,
 * offsets and any fault; decoding then relies on that layout, so the tests check that it is
 * decodable where this is in question. Some images are encoded and then cut or patched, others are
 * put together byte by byte for forms the encoder is not asked for here. Colour rows and a one-bit
 * mask together decide the pixels that are shown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "icon_samples.h"
#include "raster/icon_bitmap.h"

namespace kelvo::raster {
namespace {

using Bytes = std::vector<std::uint8_t>;

using kelvo::test_support::put16;
using kelvo::test_support::put32;

// Every pixel differs from its neighbours and from the mirrored image's, so a swapped row,
// nibble or bit order shows; a few are transparent.
Bitmap colourPattern(int w, int h, int bits) {
    std::vector<Colour> palette;
    // The red part is the index itself, so even the 256 entries at 8 bits all differ, although 3 *
    // i wraps past 255.
    if (bits <= 8)
        for (int i = 0; i < 1 << bits; ++i)
            palette.push_back(rgb(std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(3 * i)));
    Bitmap b(w, h, bits, palette);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each step right adds 1 and each step down adds 3, modulo the palette size: at 4 bits
            // row 0 starts 0, 1, 2 and row 1 starts 3, 4, 5.
            if (bits <= 8)
                b.setIndex(x, y, std::uint8_t((x + 3 * y) % (1 << bits)));
            else
                b.setPixel(x, y,
                           rgb(std::uint8_t(7 * x), std::uint8_t(5 * y), std::uint8_t(x ^ y)));
        }
    return b;
}

// A 1 marks a transparent pixel. Row 0 has them at x = 0, 5, 10 and row 1 at x = 2, 7, so the
// shift between rows gives away flipped rows or reversed bits.
Bitmap maskPattern(int w, int h) {
    Bitmap mask(w, h, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask.setIndex(x, y, std::uint8_t((2 * x + y) % 5 == 0));
    return mask;
}

struct Shape {
    int width, height, bits;
};

TEST(IconBitmap, EveryDepthAndShapeReadsBackAsWritten) {
    // The odd widths exercise row padding to four bytes: 33 pixels at 4 bits need 17 bytes and
    // take 20, and their mask row needs 5 and takes 8.
    for (const Shape s : {Shape{1, 1, 1}, Shape{5, 3, 1}, Shape{33, 17, 4}, Shape{16, 16, 4},
                          Shape{7, 9, 8}, Shape{48, 48, 8}, Shape{3, 5, 24}, Shape{31, 2, 24}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " at " +
                     std::to_string(s.bits));
        const Bitmap colour = colourPattern(s.width, s.height, s.bits);
        const Bitmap mask = maskPattern(s.width, s.height);
        const Bytes bytes = encodeIconBitmap(colour, mask);
        const IconBitmapLayout layout = iconBitmapLayout(bytes);
        ASSERT_TRUE(layout.decodable);
        EXPECT_EQ(layout.end, bytes.size());
        // The header counts the mask's rows along with the colour rows, hence twice the picture's
        // height.
        EXPECT_EQ(layout.headerHeight, 2 * s.height);
        const IconPicture picture = decodeIconBitmap(bytes, layout);
        EXPECT_TRUE(picture.editable);
        EXPECT_EQ(picture.bitCount, s.bits);
        EXPECT_TRUE(picture.colour == colour);
        EXPECT_TRUE(picture.mask == mask);
        // At these depths a transparent pixel reads as 0 altogether; its colour is dropped from
        // rgba, though picture.colour still has it.
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                ASSERT_EQ(picture.rgba.pixel(x, y),
                          mask.index(x, y) ? 0 : argb(colour.pixel(x, y), 0xFF));
    }
}

TEST(IconBitmap, ThirtyTwoBitsKeepAlphaAndWriteTheMaskFromIt) {
    // Alpha runs from 0 in column 0 to 200 in column 8, and is 0 on the diagonal as well. Pixel
    // (1,1) keeps the colour rgb(1, 1, 9) under its alpha of 0, and the comparison of rgba below
    // demands that it survives.
    RgbaImage image(9, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            image.setPixel(
                x, y,
                argb(rgb(std::uint8_t(x), std::uint8_t(y), 9), std::uint8_t(x == y ? 0 : 25 * x)));
    const Bytes bytes = encodeIconBitmap(image);
    const IconPicture picture = decodeIconBitmap(bytes, iconBitmapLayout(bytes));
    EXPECT_TRUE(picture.editable);
    EXPECT_EQ(picture.bitCount, 32);
    EXPECT_TRUE(picture.rgba == image);
    // Only an alpha of exactly 0 sets the mask bit; the faintest other value here, 25, counts as
    // opaque in the mask.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(picture.mask.index(x, y), x == y || x == 0 ? 1 : 0) << x << "," << y;
}

// Older programs write 32 bits with every alpha byte 0 and let the mask cut the shape.
TEST(IconBitmap, ThirtyTwoBitsWithoutAlphaShowThroughTheirMask) {
    RgbaImage image(4, 2, argb(rgb(10, 20, 30), 0xFF));
    Bytes bytes = encodeIconBitmap(image);
    // Stays valid through the changes below, since they touch neither the header nor the length.
    const IconBitmapLayout layout = iconBitmapLayout(bytes);
    // Alpha is the fourth byte of each pixel; the 4x2 image has eight of them.
    for (std::size_t i = 0; i < 8; ++i) bytes[layout.rowsAt + 4 * i + 3] = 0;
    bytes[layout.maskAt] = 0x80;  // the bottom row's first pixel is transparent
    const IconPicture picture = decodeIconBitmap(bytes, layout);
    // Rows are stored from the bottom up, so the first mask byte belongs to y = 1. The check of
    // (0,0) further down would fail if the rows were taken from the top.
    EXPECT_EQ(picture.rgba.pixel(0, 1), 0u);
    EXPECT_EQ(picture.rgba.pixel(1, 1), argb(rgb(10, 20, 30), 0xFF));
    EXPECT_EQ(picture.rgba.pixel(0, 0), argb(rgb(10, 20, 30), 0xFF));
}

TEST(IconBitmap, ThirtyTwoBitsWithoutTheirMaskRowsTakeTheMaskFromAlpha) {
    RgbaImage image(5, 3, argb(rgb(1, 2, 3), 0xFF));
    image.setPixel(2, 1, 0);
    Bytes bytes = encodeIconBitmap(image);
    const IconBitmapLayout whole = iconBitmapLayout(bytes);
    // Cuts exactly where the mask would begin, so the colour rows are complete and only the mask
    // is missing. One byte less, as at the end of this test, cuts into the colour rows and is a
    // fault.
    bytes.resize(whole.maskAt);
    const IconBitmapLayout layout = iconBitmapLayout(bytes);
    ASSERT_TRUE(layout.decodable);
    EXPECT_TRUE(layout.maskFromAlpha);
    const IconPicture picture = decodeIconBitmap(bytes, layout);
    EXPECT_TRUE(picture.rgba == image);
    EXPECT_EQ(picture.mask.index(2, 1), 1);
    EXPECT_EQ(picture.mask.index(1, 1), 0);
    bytes.pop_back();
    EXPECT_EQ(iconBitmapLayout(bytes).fault, IconBitmapFault::RowsTooShort);
}

// A 2x1 image stored as `bits` bits with `compression` and the given bit fields.
Bytes shownOnly(int bits, std::uint32_t compression, std::vector<std::uint32_t> masks,
                std::vector<std::uint32_t> pixels) {
    Bytes b(40, 0);
    put32(b, 0, 40);
    put32(b, 4, 2);
    // A height of 2 means one colour row and one mask row.
    put32(b, 8, 2);
    put16(b, 12, 1);
    put16(b, 14, unsigned(bits));
    put32(b, 16, compression);
    // The fields follow the 40-byte header directly, lowest byte first like the pixels after them.
    for (const std::uint32_t m : masks)
        for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(m >> (8 * i)));
    for (const std::uint32_t p : pixels)
        for (int i = 0; i < bits / 8; ++i) b.push_back(std::uint8_t(p >> (8 * i)));
    // Header and fields are multiples of four bytes already, so rounding the whole length pads
    // just the pixel row.
    b.resize((b.size() + 3) / 4 * 4, 0);
    b.insert(b.end(), {0x40, 0, 0, 0});  // the second pixel is transparent
    return b;
}

TEST(IconBitmap, SixteenBitsAndBitFieldsAreShownNotEdited) {
    struct Case {
        const char* name;
        Bytes bytes;
        Argb first;
    };
    // Full fields scale to 255 whatever their width: 0x7C00 is a red of 31 out of 31, and 0x07E0 a
    // green of 63 out of 63. The last case names the lowest byte as red, so 0x80 must come out as
    // red and not blue. The second pixel is cut by the mask and reads as 0.
    const Case cases[] = {
        {"Rgb555", shownOnly(16, 0, {}, {0x7C00, 0x001F}), argb(rgb(255, 0, 0), 0xFF)},
        {"Rgb565", shownOnly(16, 3, {0xF800, 0x07E0, 0x001F}, {0x07E0, 0}),
         argb(rgb(0, 255, 0), 0xFF)},
        {"Fields32", shownOnly(32, 3, {0xFF, 0xFF00, 0xFF0000}, {0x000080, 0}),
         argb(rgb(0x80, 0, 0), 0xFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IconBitmapLayout layout = iconBitmapLayout(c.bytes);
        ASSERT_TRUE(layout.decodable);
        const IconPicture picture = decodeIconBitmap(c.bytes, layout);
        EXPECT_FALSE(picture.editable);
        EXPECT_EQ(picture.rgba.pixel(0, 0), c.first);
        EXPECT_EQ(picture.rgba.pixel(1, 0), 0u);
    }
}

struct FaultCase {
    const char* name;
    // Changes a sound 32x32 image of 4 bits in place. That image has 40 bytes of header, 64 of
    // palette, 512 of colour rows and 128 of mask.
    std::function<void(Bytes&)> damage;
    IconBitmapFault fault;
};

// GoogleTest calls this to print a parameter; without it a failing case would be shown as raw
// bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

const FaultCase kFaults[] = {
    {"NoHeaderSize", [](Bytes& b) { b.resize(3); }, IconBitmapFault::HeaderTooShort},
    {"CutInHeader", [](Bytes& b) { b.resize(30); }, IconBitmapFault::HeaderTooShort},
    {"ZeroWidth", [](Bytes& b) { put32(b, 4, 0); }, IconBitmapFault::BadSize},
    {"TopDown", [](Bytes& b) { put32(b, 8, std::uint32_t(-64)); }, IconBitmapFault::BadSize},
    {"HugeHeight", [](Bytes& b) { put32(b, 8, 9175072); }, IconBitmapFault::TooLarge},
    {"HugeWidth", [](Bytes& b) { put32(b, 4, 70000); }, IconBitmapFault::TooLarge},
    {"UnknownCompression", [](Bytes& b) { put32(b, 16, 56832); },
     IconBitmapFault::UnknownCompression},
    {"SevenBits", [](Bytes& b) { put16(b, 14, 7); }, IconBitmapFault::BadDepth},
    {"SeventeenColours", [](Bytes& b) { put32(b, 32, 17); }, IconBitmapFault::TooManyColours},
    {"BillionsOfColoursAtTwentyFour",
     [](Bytes& b) {
         // At 24 bits the depth sets no limit on the colour count, so the fault has to come from
         // the length. Four bytes per entry must not be multiplied in 32 bits, where 0xFFFFFFF0
         // would wrap to 0xFFFFFFC0.
         put16(b, 14, 24);
         put32(b, 32, 0xFFFFFFF0);
     },
     IconBitmapFault::RowsTooShort},
    {"CutInColourRows", [](Bytes& b) { b.resize(40 + 64 + 100); }, IconBitmapFault::RowsTooShort},
    {"LastMaskByteMissing", [](Bytes& b) { b.pop_back(); }, IconBitmapFault::RowsTooShort},
};

class IconBitmapFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(IconBitmapFaults, AreFoundWithoutReadingOutsideTheImage) {
    Bytes bytes = encodeIconBitmap(colourPattern(32, 32, 4), maskPattern(32, 32));
    GetParam().damage(bytes);
    // A copy of exactly the damaged length, so a read past it shows under the sanitizers.
    const Bytes exact(bytes.begin(), bytes.end());
    const IconBitmapLayout layout = iconBitmapLayout(exact);
    EXPECT_EQ(layout.fault, GetParam().fault);
    // Checked apart from the fault, as a layout can also be undecodable without having one.
    EXPECT_FALSE(layout.decodable);
}

INSTANTIATE_TEST_SUITE_P(Damaged, IconBitmapFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(IconBitmap, RunLengthAndJpegImagesAreSoundButNotDecoded) {
    Bytes bytes = encodeIconBitmap(colourPattern(32, 32, 4), maskPattern(32, 32));
    // Compression 2 is run-length coding at 4 bits and 4 is JPEG. Both are known forms and so no
    // fault, which means that callers must look at decodable and not only at fault before
    // decoding.
    for (const std::uint32_t compression : {2u, 4u}) {
        put32(bytes, 16, compression);
        const IconBitmapLayout layout = iconBitmapLayout(bytes);
        EXPECT_EQ(layout.fault, IconBitmapFault::None);
        EXPECT_FALSE(layout.decodable);
    }
}

}  // namespace
}  // namespace kelvo::raster
