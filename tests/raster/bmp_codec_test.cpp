/*
 * Checks the bitmap file encoder byte by byte and the decoder on good, unusual and damaged files.
 * Good files are made with encodeBmp, then rearranged by relaidOut or spoilt by one of the edits
 * in kDamages, so few literal files are needed. That makes the encoder tests the base for the
 * rest: if the header offsets or sizes were wrong, the later edits would hit the wrong fields. A
 * refusal must be a BmpFormatError, and the damage table also fixes its exact wording.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "raster/bmp_codec.h"
#include "raster_samples.h"

namespace kelvo::raster {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Header numbers are stored low byte first. The bytes are widened to unsigned before shifting, so
// a high byte of 0x80 or more cannot run into a sign bit. The caller must make sure that four
// bytes exist at the offset.
std::uint32_t u32At(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

void putU16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

TEST(EncodeBmp, FileSizesForTheEditorsBitmaps) {
    // A size is 54 header bytes, 4 bytes for each colour the depth can hold and rows padded to 4
    // bytes. For 32 x 32 at 4 bits that is 54 + 64 + 32 * 16 = 630.
    const std::tuple<int, int, int, std::size_t> cases[] = {
        {32, 32, 4, 630}, {32, 32, 1, 190}, {48, 48, 8, 3382}, {192, 48, 4, 4726}};
    for (const auto& [w, h, bits, size] : cases)
        EXPECT_EQ(encodeBmp(Bitmap(w, h, bits)).size(), size) << w << "x" << h << " " << bits;
}

TEST(EncodeBmp, WritesTheHeaderFields) {
    // One palette colour is given, yet the table is written in full with 16 entries, so the pixels
    // start at 54 + 64 = 118. Five 4-bit pixels take 3 bytes, padded to 4, and three rows make the
    // 12 at offset 34.
    const Bytes file = encodeBmp(Bitmap(5, 3, 4, {rgb(1, 2, 3)}));
    ASSERT_EQ(file.size(), 54u + 64u + 3u * 4u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    const std::pair<std::size_t, std::uint32_t> fields[] = {{2, 130}, {6, 0},  {10, 118}, {14, 40},
                                                            {18, 5},  {22, 3}, {30, 0},   {34, 12},
                                                            {46, 0},  {50, 0}};
    for (const auto& [at, value] : fields) EXPECT_EQ(u32At(file, at), value) << "offset " << at;
    EXPECT_EQ(file[26] | file[27] << 8, 1);
    EXPECT_EQ(file[28] | file[29] << 8, 4);
    // Table entries are stored blue, green, red, zero. The second entry is filler and therefore
    // all zero.
    EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 62), (Bytes{3, 2, 1, 0, 0, 0, 0, 0}));
}

TEST(EncodeBmp, PacksPixelsHighBitsFirstWithRowsBottomUpAndZeroPadding) {
    Bitmap mask(9, 2, 1);
    mask.setIndex(0, 1, 1);
    mask.setIndex(8, 1, 1);
    mask.setIndex(1, 0, 1);
    const Bytes oneBit = encodeBmp(mask);
    // Row 1 is the bottom row and comes first. Its pixels 0 and 8 are the top bits of two bytes,
    // 0x80 0x80. In row 0, pixel 1 is the second highest bit, 0x40. Two zero bytes or more pad
    // each row to 4.
    EXPECT_EQ(Bytes(oneBit.begin() + 62, oneBit.end()), (Bytes{0x80, 0x80, 0, 0, 0x40, 0, 0, 0}));
    Bitmap picture(3, 1, 4, test::samplePalette(16, 2));
    picture.setIndex(0, 0, 0xA);
    picture.setIndex(1, 0, 0x3);
    picture.setIndex(2, 0, 0xF);
    const Bytes fourBit = encodeBmp(picture);
    EXPECT_EQ(Bytes(fourBit.begin() + 118, fourBit.end()), (Bytes{0xA3, 0xF0, 0, 0}));
    Bitmap colour(1, 1, 24);
    colour.setPixel(0, 0, rgb(0x11, 0x22, 0x33));
    const Bytes trueColour = encodeBmp(colour);
    EXPECT_EQ(Bytes(trueColour.begin() + 54, trueColour.end()), (Bytes{0x33, 0x22, 0x11, 0}));
}

TEST(BmpRoundTrip, EveryDepthReadsBackAndReencodesByteForByte) {
    for (const int bits : {1, 4, 8, 24}) {
        // Rows 32 pixels wide need no padding at any of these depths, while 13 and 1 do.
        for (const auto& [w, h] : {std::pair{13, 7}, std::pair{32, 32}, std::pair{1, 1}}) {
            const Bitmap original = test::sampleBitmap(w, h, bits, 31);
            const Bytes file = encodeBmp(original);
            const Bitmap decoded = decodeBmp(file);
            EXPECT_EQ(decoded, original) << bits << " bits " << w << "x" << h;
            EXPECT_EQ(encodeBmp(decoded), file) << bits << " bits " << w << "x" << h;
        }
    }
}

// The same picture laid out the way other programs write it: a longer information header,
// a short colour table, a gap before the pixels, rows top row first.
Bytes relaidOut(const Bitmap& b, std::uint32_t infoSize, std::uint32_t colours, std::uint32_t gap,
                bool topDown) {
    const Bytes plain = encodeBmp(b);
    const std::uint32_t plainTable = b.isPalette() ? 4u << b.bitCount() : 0;
    // The row length comes from the encoded size, so padding is included and rows can be moved as
    // whole blocks.
    const std::size_t stride = (plain.size() - 54 - plainTable) / std::size_t(b.height());
    Bytes file(plain.begin(), plain.begin() + 54);
    // Header bytes beyond the usual 40 are zero. The table must follow the longer header, so it is
    // added only after this resize.
    file.resize(14 + infoSize, 0);
    putU32(file, 14, infoSize);
    putU32(file, 46, colours);
    // A count of 0 stands for the full table of the depth. At 24 bits that leaves no entries at
    // all.
    const std::uint32_t entries = colours ? colours : plainTable / 4;
    file.insert(file.end(), plain.begin() + 54, plain.begin() + 54 + 4 * entries);
    // The filler is not zero, so a decoder that ignored the pixel offset and read on from the
    // table would get visibly wrong pixels.
    file.resize(file.size() + gap, 0xEE);
    putU32(file, 10, std::uint32_t(file.size()));
    for (int r = 0; r < b.height(); ++r) {
        // The encoded rows run from the bottom up, so top-down output takes them in reverse. The
        // negative height set below tells the decoder about it.
        const int stored = topDown ? b.height() - 1 - r : r;
        const auto row =
            plain.begin() + std::ptrdiff_t(54 + plainTable + stride * std::size_t(stored));
        file.insert(file.end(), row, row + std::ptrdiff_t(stride));
    }
    if (topDown)
        putU32(file, 22, std::uint32_t(-b.height()));
    // The total is only known once the rows are in place.
    putU32(file, 2, std::uint32_t(file.size()));
    return file;
}

TEST(DecodeBmp, ReadsTheLayoutsOtherProgramsWrite) {
    struct Layout {
        std::uint32_t infoSize, colours, gap;
        bool topDown;
    };
    const Layout layouts[] = {{40, 0, 0, true},  {52, 0, 0, false},  {56, 0, 2, false},
                              {108, 0, 0, true}, {124, 0, 6, false}, {40, 0, 3, true}};
    for (const int bits : {1, 4, 8, 24}) {
        const Bitmap original = test::sampleBitmap(11, 5, bits, 41);
        for (const Layout& l : layouts) {
            EXPECT_EQ(decodeBmp(relaidOut(original, l.infoSize, l.colours, l.gap, l.topDown)),
                      original)
                << bits << " bits, header " << l.infoSize << (l.topDown ? " top-down" : "");
        }
    }
}

TEST(DecodeBmp, AShortColourTableIsKeptAsItIs) {
    Bitmap original(6, 2, 8, {kBlack, rgb(9, 8, 7), kWhite});
    original.setIndex(3, 1, 2);
    original.setIndex(4, 1, 1);
    // The file carries 3 entries and says so at offset 46. The decoded palette must also have 3,
    // not 256, or the bitmaps would differ.
    const Bitmap decoded = decodeBmp(relaidOut(original, 40, 3, 0, false));
    EXPECT_EQ(decoded, original);
    EXPECT_EQ(encodeBmp(decoded), encodeBmp(original));
}

// One way to spoil a sound file, with the exact message it has to cause. The edits capture
// nothing, so they convert to plain function pointers.
struct Damage {
    const char* name;
    void (*apply)(Bytes&);
    const char* message;
};

const char* const kNotBitmap = "The file is not a Windows bitmap.";
const char* const kIncomplete = "The bitmap's pixel data is incomplete.";
const char* const kBadSize = "The bitmap's width or height is not valid.";
const char* const kTooLarge = "The bitmap is more than 16384 pixels wide or high.";
const char* const kCompressed = "Compressed bitmaps are not supported.";
const char* const kDeepColour = "Bitmaps of 16 or 32 bits per pixel are not supported.";
const char* const kBadDepth = "The bitmap's number of bits per pixel is not valid.";
const char* const kBadTable = "The bitmap's colour table is damaged.";

// The edits apply to a 6 x 5 picture at 8 bits, 1118 bytes long. Limits are tried one step beyond:
// width 16385, 257 colours, one byte missing. LowestHeight is the value whose negation does not
// fit in 32 signed bits. LastRowCut removes only a padding byte, so padding counts as required
// data.
const Damage kDamages[] = {
    {"Signature", [](Bytes& b) { b[1] = 'A'; }, kNotBitmap},
    {"CoreHeader", [](Bytes& b) { putU32(b, 14, 12); }, kNotBitmap},
    {"HeaderBelowForty", [](Bytes& b) { putU32(b, 14, 39); }, kNotBitmap},
    {"HeaderPastTheEnd", [](Bytes& b) { putU32(b, 14, 0xFFFFFFF0); }, kNotBitmap},
    {"ZeroWidth", [](Bytes& b) { putU32(b, 18, 0); }, kBadSize},
    {"NegativeWidth", [](Bytes& b) { putU32(b, 18, std::uint32_t(-5)); }, kBadSize},
    {"ZeroHeight", [](Bytes& b) { putU32(b, 22, 0); }, kBadSize},
    {"HugeWidth", [](Bytes& b) { putU32(b, 18, 16385); }, kTooLarge},
    {"HugeHeight", [](Bytes& b) { putU32(b, 22, 16385); }, kTooLarge},
    {"HugeTopDownHeight", [](Bytes& b) { putU32(b, 22, std::uint32_t(-16385)); }, kTooLarge},
    {"LowestHeight", [](Bytes& b) { putU32(b, 22, 0x80000000); }, kTooLarge},
    {"LargestPictureInASmallFile",
     [](Bytes& b) {
         // Both sides are just within the limit, so the refusal has to come from comparing the
         // 16384 * 16384 bytes needed with the file's length.
         putU32(b, 18, 16384);
         putU32(b, 22, 16384);
     },
     kIncomplete},
    {"NoPlanes", [](Bytes& b) { putU16(b, 26, 0); }, kNotBitmap},
    {"TwoPlanes", [](Bytes& b) { putU16(b, 26, 2); }, kNotBitmap},
    {"SixteenBits", [](Bytes& b) { putU16(b, 28, 16); }, kDeepColour},
    {"ThirtyTwoBits", [](Bytes& b) { putU16(b, 28, 32); }, kDeepColour},
    {"TwoBits", [](Bytes& b) { putU16(b, 28, 2); }, kBadDepth},
    {"ZeroBits", [](Bytes& b) { putU16(b, 28, 0); }, kBadDepth},
    {"RunLength4AtEightBits", [](Bytes& b) { putU32(b, 30, 2); }, kCompressed},
    {"BitFields", [](Bytes& b) { putU32(b, 30, 3); }, kCompressed},
    {"MoreColoursThanTheDepthHolds", [](Bytes& b) { putU32(b, 46, 257); }, kBadTable},
    {"ColourTablePastTheEnd",
     [](Bytes& b) {
         // The table now starts at 14 + 240 = 254 and needs 1024 bytes, but the file ends at 854.
         putU32(b, 14, 40 + 200);
         b.resize(54 + 200 + 600);
     },
     kBadTable},
    {"PixelOffsetPastTheEnd", [](Bytes& b) { putU32(b, 10, 0xFFFFFFF0); }, kIncomplete},
    {"RowsPastTheEnd", [](Bytes& b) { putU32(b, 10, std::uint32_t(b.size() - 3)); }, kIncomplete},
    {"LastRowCut", [](Bytes& b) { b.pop_back(); }, kIncomplete},
};

class DecodeDamaged : public ::testing::TestWithParam<Damage> {};

TEST_P(DecodeDamaged, IsRefusedWithAClearMessage) {
    Bytes file = encodeBmp(test::sampleBitmap(6, 5, 8, 3));
    GetParam().apply(file);
    try {
        decodeBmp(file);
        FAIL() << "accepted";
    } catch (const BmpFormatError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DecodeDamaged, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DecodeBmp, MoreColoursThanAOneBitDepthHoldsIsRefused) {
    Bytes file = encodeBmp(Bitmap(4, 4, 1));
    // A depth of 1 holds 2 colours, so the limit depends on the depth and is not a fixed 256.
    putU32(file, 46, 3);
    EXPECT_THROW(decodeBmp(file), BmpFormatError);
}

TEST(DecodeBmp, EveryTruncationIsRefused) {
    for (const int bits : {1, 4, 8, 24}) {
        const Bytes file = encodeBmp(test::sampleBitmap(7, 3, bits, 5));
        // Starts with an empty file and ends one byte short, so cuts fall in the headers, the
        // table and the rows.
        for (std::size_t length = 0; length < file.size(); ++length) {
            const std::span<const std::uint8_t> cut(file.data(), length);
            EXPECT_THROW(decodeBmp(cut), BmpFormatError) << bits << " bits cut at " << length;
        }
    }
}

}  // namespace
}  // namespace kelvo::raster
