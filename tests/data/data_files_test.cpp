/*
 * Checks the two binary data files, the default palettes and the file templates with their palette
 * grids, byte by byte against the layout the program relies on. The fixture loads both files for
 * each test, and small helpers turn a palette index, a template offset or a grid position into a
 * byte offset. Those helpers do no bounds checks, so tests that index into a file first assert its
 * exact size.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/data_files.h"

namespace kelvo::document {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened yields an empty vector rather than an error, so it shows up as a
// failed size check. Binary mode keeps the bytes unchanged.
Bytes readRunFile(const char* name) {
    std::ifstream in(std::string(KELVO_RUN_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Rgb {
    int r, g, b;
};

// Entries take four bytes, stored as blue, green, red and a reserved byte. Entry 3 of a table at
// offset 0 starts at byte 12, with its red at byte 14.
Rgb entry(const Bytes& bytes, std::size_t paletteOffset, int index) {
    const std::size_t at = paletteOffset + 4 * std::size_t(index);
    return {bytes[at + 2], bytes[at + 1], bytes[at]};
}

void expectEntry(const Bytes& bytes, std::size_t paletteOffset, int index, Rgb want) {
    const Rgb got = entry(bytes, paletteOffset, index);
    EXPECT_EQ(got.r, want.r) << "entry " << index;
    EXPECT_EQ(got.g, want.g) << "entry " << index;
    EXPECT_EQ(got.b, want.b) << "entry " << index;
}

class DataFiles : public ::testing::Test {
  protected:
    Bytes defpal = readRunFile(kDefaultPaletteFile);
    Bytes form = readRunFile(kFileFormFile);
};

TEST_F(DataFiles, HaveTheirExactSizes) {
    EXPECT_EQ(defpal.size(), kDefPalSize);
    EXPECT_EQ(form.size(), kFileFormSize);
}

TEST_F(DataFiles, BothPalettesStartWithTheStandardSixteenColours) {
    // The extra pair of braces is for the array inside std::array; without it the first colour's
    // braces would be taken for that array.
    const std::array<Rgb, 16> standard{{{0, 0, 0},
                                        {0x80, 0, 0},
                                        {0, 0x80, 0},
                                        {0x80, 0x80, 0},
                                        {0, 0, 0x80},
                                        {0x80, 0, 0x80},
                                        {0, 0x80, 0x80},
                                        {0xC0, 0xC0, 0xC0},
                                        {0x80, 0x80, 0x80},
                                        {0xFF, 0, 0},
                                        {0, 0xFF, 0},
                                        {0xFF, 0xFF, 0},
                                        {0, 0, 0xFF},
                                        {0xFF, 0, 0xFF},
                                        {0, 0xFF, 0xFF},
                                        {0xFF, 0xFF, 0xFF}}};
    ASSERT_EQ(defpal.size(), kDefPalSize);
    for (int i = 0; i < 16; ++i) {
        expectEntry(defpal, kPalette16Offset, i, standard[std::size_t(i)]);
        expectEntry(defpal, kPalette256Offset, i, standard[std::size_t(i)]);
    }
}

TEST_F(DataFiles, ThePaletteOf256HoldsAColourCubeWithRedSlowestThenGreys) {
    // An assertion rather than an expectation, as it must end the test before a short file is read
    // past its end.
    ASSERT_EQ(defpal.size(), kDefPalSize);
    expectEntry(defpal, kPalette256Offset, 16, {0, 0, 0});
    expectEntry(defpal, kPalette256Offset, 16 + 1, {0, 0, 51});
    expectEntry(defpal, kPalette256Offset, 16 + 6, {0, 51, 0});
    expectEntry(defpal, kPalette256Offset, 16 + 36, {51, 0, 0});
    // Cube entries sit at 16 + 36r + 6g + b with channel steps of 51. Here r, g and b are 4, 2 and
    // 3, which gives entry 175 and the colour (204, 102, 153).
    expectEntry(defpal, kPalette256Offset, 16 + 36 * 4 + 6 * 2 + 3, {204, 102, 153});
    expectEntry(defpal, kPalette256Offset, 16 + 215, {255, 255, 255});
    // Starting from 0 forces the first grey above black. The strict increase also keeps the 24
    // greys distinct from one another, so the inner loop need only compare them with the 232
    // entries before them.
    int previous = 0;
    for (int i = 232; i < 256; ++i) {
        const Rgb grey = entry(defpal, kPalette256Offset, i);
        EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b) << "entry " << i;
        EXPECT_GT(grey.r, previous) << "entry " << i;
        EXPECT_LT(grey.r, 255) << "entry " << i;
        for (int j = 0; j < 232; ++j) {
            const Rgb other = entry(defpal, kPalette256Offset, j);
            EXPECT_FALSE(other.r == grey.r && other.g == grey.g && other.b == grey.b)
                << "entry " << i << " repeats entry " << j;
        }
        previous = grey.r;
    }
}

TEST_F(DataFiles, EveryPaletteEntryHasAZeroReservedByte) {
    ASSERT_EQ(defpal.size(), kDefPalSize);
    // Walks the whole file in steps of four, which covers both tables as long as each starts at a
    // multiple of four.
    for (std::size_t at = 3; at < defpal.size(); at += 4) EXPECT_EQ(defpal[at], 0) << "byte " << at;
}

// Offsets inside a template and the value each must hold; every other byte listed in
// `zeros` must be 0.
struct MustHold {
    std::size_t offset;
    std::uint8_t value;
};

// Bytes named in neither list go unchecked, which leaves room for fields that depend on the
// picture being written.
void expectTemplate(const Bytes& form, std::size_t start, std::vector<MustHold> values,
                    std::vector<std::size_t> zeros) {
    for (MustHold m : values) EXPECT_EQ(form[start + m.offset], m.value) << "byte " << m.offset;
    for (std::size_t z : zeros) EXPECT_EQ(form[start + z], 0) << "byte " << z;
}

TEST_F(DataFiles, BitmapHeaderTemplateHoldsItsFixedFields) {
    ASSERT_EQ(form.size(), kFileFormSize);
    // Byte 14 holds the 40-byte info header size and byte 26 the single plane. The low bytes of
    // width, height and bit count, at 18, 22 and 28, are left out, while their upper bytes must be
    // 0.
    expectTemplate(form, kBitmapHeaderTemplateOffset, {{0, 'B'}, {1, 'M'}, {14, 40}, {26, 1}},
                   {4,  5,  6,  7,  8,  9,  12, 13, 15, 16, 17, 19, 20, 21, 23,
                    24, 25, 27, 29, 31, 32, 33, 36, 37, 47, 48, 49, 51, 52, 53});
}

TEST_F(DataFiles, IconHeaderTemplateHoldsItsFixedFields) {
    ASSERT_EQ(form.size(), kFileFormSize);
    // One image is declared at byte 4, and its data starts at 22, after the 6-byte directory and
    // one 16-byte entry. Byte 2, the low byte of the type that tells icons from cursors, is not
    // checked.
    expectTemplate(form, kIconHeaderTemplateOffset, {{4, 1}, {18, 22}, {22, 40}, {34, 1}},
                   {0,  1,  3,  5,  9,  11, 13, 16, 17, 19, 20, 21, 23, 24, 25, 27, 28, 29,
                    31, 32, 33, 35, 37, 38, 39, 40, 41, 44, 45, 54, 56, 57, 58, 59, 60, 61});
}

// The index of grid pixel (x, y), y counted from the top, rows stored bottom row first.
int gridIndex(const Bytes& form, bool small, int x, int y) {
    // Both grids are 192 pixels wide. At 4 bits a row takes 96 bytes and at 8 bits 192, both
    // multiples of four, so rows need no padding.
    const int height = small ? 48 : 192;
    const int rowBytes = small ? 96 : 192;
    // The top row is stored last: y = 0 in the 48-row grid is stored row 47, at 47 * 96 = 4512
    // bytes from the grid's start.
    const std::size_t row =
        (small ? kGrid16Offset : kGrid256Offset) + std::size_t((height - 1 - y) * rowBytes);
    if (!small)
        return form[row + std::size_t(x)];
    const std::uint8_t pair = form[row + std::size_t(x / 2)];
    // The left pixel of a pair is in the high four bits: x = 100 reads the high half of byte 50, x
    // = 191 the low half of byte 95.
    return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

struct GridPixel {
    bool small;
    int x, y, index;
};

TEST_F(DataFiles, PaletteGridsHoldTheirSwatchesFromTheTopLeft) {
    ASSERT_EQ(form.size(), kFileFormSize);
    // The small grid has 8 swatches of 24 pixels per row, so (100,30) is 1 * 8 + 4 = 12. The large
    // one has 16 swatches of 12 pixels, so (100,150) is 12 * 16 + 8 = 200.
    const GridPixel cases[] = {
        {true, 0, 0, 0},        {true, 23, 23, 0},      {true, 24, 0, 1},    {true, 191, 0, 7},
        {true, 0, 24, 8},       {true, 191, 47, 15},    {true, 100, 30, 12}, {false, 0, 0, 0},
        {false, 11, 11, 0},     {false, 12, 0, 1},      {false, 0, 12, 16},  {false, 191, 0, 15},
        {false, 100, 150, 200}, {false, 191, 191, 255},
    };
    for (const GridPixel& c : cases)
        EXPECT_EQ(gridIndex(form, c.small, c.x, c.y), c.index)
            << (c.small ? "16" : "256") << "-colour grid at " << c.x << "," << c.y;
}

TEST_F(DataFiles, PaletteGridsGiveEverySwatchTheSameArea) {
    ASSERT_EQ(form.size(), kFileFormSize);
    // The counters cannot be indexed out of range: a half byte stays below 16 and a full byte
    // below 256.
    std::array<int, 16> small{};
    std::array<int, 256> large{};
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < kGridWidth; ++x) ++small[std::size_t(gridIndex(form, true, x, y))];
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kGridWidth; ++x) ++large[std::size_t(gridIndex(form, false, x, y))];
    for (int count : small) EXPECT_EQ(count, 24 * 24);
    for (int count : large) EXPECT_EQ(count, 12 * 12);
}

}  // namespace
}  // namespace kelvo::document
