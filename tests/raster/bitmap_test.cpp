/*
 * Checks how a Bitmap stores, reads back, clips, resizes and compares pixels at 1, 4, 8, 24 and 32
 * bits. Colours go in through setPixel or fill and are checked both as raw indices or words and as
 * the colour that pixel gives back, because a stored index only becomes a colour through the
 * palette. The tests build their own bitmaps and share nothing but the colour constants, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "raster/bitmap.h"
#include "raster_samples.h"

namespace kelvo::raster {
namespace {

const Colour kRed = rgb(0xFF, 0, 0);
const Colour kDarkRed = rgb(0x80, 0, 0);
const Colour kGreen = rgb(0, 0xFF, 0);

TEST(Bitmap, NewBitmapsStartAtIndexZeroOrBlack) {
    const Bitmap mask(3, 2, 1);
    EXPECT_EQ(mask.palette(), (std::vector<Colour>{kBlack, kWhite}));
    EXPECT_EQ(mask.pixel(2, 1), kBlack);
    const Bitmap picture(3, 2, 4, {kRed, kGreen});
    EXPECT_EQ(picture.pixel(0, 0), kRed);
    EXPECT_EQ(Bitmap(3, 2, 24).pixel(1, 1), kBlack);
}

TEST(Bitmap, ThirtyTwoBitsStoreOpaqueScreenWordsAndReadColours) {
    Bitmap b(3, 2, 32);
    EXPECT_EQ(b.colours(), std::vector<std::uint32_t>(6, 0xFF000000));
    b.setPixel(1, 0, rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(b.colours()[1], 0xFF123456u);
    EXPECT_EQ(b.pixel(1, 0), rgb(0x12, 0x34, 0x56));
    b.fill(Rect{0, 1, 2, 2}, kRed);
    EXPECT_EQ(b.colours()[3], 0xFFFF0000u);
    EXPECT_EQ(b.pixel(1, 1), kRed);
    b.resize(4, 2);
    // With a width of 3, word 3 was pixel (0, 1) and held red. At width 4 it is the new pixel (3,
    // 0), which has to start as opaque black.
    EXPECT_EQ(b.colours()[3], 0xFF000000u);
    EXPECT_EQ(b.pixel(1, 0), rgb(0x12, 0x34, 0x56));
}

TEST(Bitmap, PixelsOutsideReadInvalidAndIndicesBeyondThePaletteReadBlack) {
    Bitmap b(2, 2, 8, {kRed, kGreen});
    b.setIndex(1, 1, 7);
    EXPECT_EQ(b.pixel(1, 1), kBlack);
    for (const Point p : {Point{-1, 0}, Point{0, -1}, Point{2, 0}, Point{0, 2}})
        EXPECT_EQ(b.pixel(p.x, p.y), kInvalidColour) << p.x << "," << p.y;
    // Comparing whole bitmaps also catches a write that lands on another pixel, as x = 2 in a row
    // of 2 might land at the start of the next row.
    const Bitmap before = b;
    b.setPixel(2, 0, kGreen);
    b.setPixel(-1, 1, kGreen);
    EXPECT_EQ(b, before);
}

struct NearestCase {
    const char* name;
    std::vector<Colour> palette;
    Colour stored;
    std::uint8_t index;
};

class NearestEntry : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestEntry, StoresTheNearestEntry) {
    const NearestCase& c = GetParam();
    Bitmap b(1, 1, 8, c.palette);
    b.setPixel(0, 0, c.stored);
    EXPECT_EQ(b.index(0, 0), c.index);
    EXPECT_EQ(b.indexFor(c.stored), c.index);
}

// Distances are sums of squared channel differences. For rgb(0x90, 0x10, 0) they are 20992 to
// black, 12577 to red and 512 to dark red, so index 2 wins. In the last case the plain sums, 100
// against 150, would choose entry 0, while the squares, 10000 against 7500, choose entry 1.
const NearestCase kNearestCases[] = {
    {"Exact", {kBlack, kRed, kGreen}, kGreen, 2},
    {"ExactTakesTheLowestDuplicate", {kBlack, kGreen, kRed, kGreen}, kGreen, 1},
    {"ExactBeatsAnEarlierNearOne", {rgb(0xFE, 0, 0), kRed}, kRed, 1},
    {"SmallestSquaredDistance", {kBlack, kRed, kDarkRed}, rgb(0x90, 0x10, 0), 2},
    {"TieTakesTheLowestIndex", {rgb(10, 0, 0), rgb(0, 10, 0)}, kBlack, 0},
    {"DistanceIsSquaredNotSummed", {rgb(100, 0, 0), rgb(50, 50, 50)}, kBlack, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, NearestEntry, ::testing::ValuesIn(kNearestCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Bitmap, TheLastColourMemoFollowsPaletteChanges) {
    Bitmap b(1, 1, 4, {kBlack, kRed});
    // Green is as far from black as one channel can be (65025) but further still from red
    // (130050), hence 0. An answer remembered past setPalette would still be 0 below, where the
    // exact entry is 2.
    EXPECT_EQ(b.indexFor(kGreen), 0);
    b.setPalette({kRed, kBlack, kGreen});
    EXPECT_EQ(b.indexFor(kGreen), 2);
}

TEST(Bitmap, OneBitStoresOneExactlyForWhiteWhateverItsPalette) {
    // The palette is reversed on purpose: a nearest-entry search would store 0 for white, but the
    // depth of 1 stores 1.
    Bitmap b(4, 1, 1, {kWhite, kBlack});
    b.setPixel(0, 0, kWhite);
    b.setPixel(1, 0, rgb(0xFF, 0xFF, 0xFE));
    b.setPixel(2, 0, kBlack);
    b.setPixel(3, 0, kRed);
    EXPECT_EQ(b.indices(), (std::vector<std::uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(b.pixel(0, 0), kBlack) << "reads back as its palette colour";
}

TEST(Bitmap, FillIsClippedAndStoresTheNearestEntry) {
    Bitmap b(4, 3, 4, {kBlack, kRed, kGreen});
    // The rectangle is left, top, right, bottom with the last two exclusive, so clipping leaves
    // columns 0 and 1 of rows 1 and 2.
    b.fill({-5, 1, 2, 10}, rgb(0, 0xF0, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(b.index(x, y), x < 2 && y >= 1 ? 2 : 0) << x << "," << y;
    Bitmap c(2, 2, 24);
    c.fill(kRed);
    EXPECT_EQ(c.colours(), std::vector<Colour>(4, kRed));
}

TEST(Bitmap, ResizeKeepsTheTopLeftAndStartsNewPixelsAtZero) {
    for (const int bits : {1, 4, 8, 24}) {
        const Bitmap original = test::sampleBitmap(5, 4, bits, 7);
        Bitmap b = original;
        b.resize(3, 6);
        ASSERT_EQ(b.width(), 3);
        ASSERT_EQ(b.height(), 6);
        EXPECT_EQ(b.palette(), original.palette());
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Rows 4 and 5 are new. At palette depths they hold index 0, so they show the
                // first palette colour, which need not be black.
                const Colour expected = y < 4       ? original.pixel(x, y)
                                        : bits <= 8 ? original.palette()[0]
                                                    : kBlack;
                EXPECT_EQ(b.pixel(x, y), expected) << bits << " bits at " << x << "," << y;
            }
        }
    }
}

TEST(Bitmap, EqualityComparesSizeDepthPaletteAndPixels) {
    const Bitmap a(2, 2, 4, {kBlack, kRed});
    EXPECT_EQ(a, Bitmap(2, 2, 4, {kBlack, kRed}));
    EXPECT_NE(a, Bitmap(2, 3, 4, {kBlack, kRed}));
    EXPECT_NE(a, Bitmap(2, 2, 8, {kBlack, kRed}));
    EXPECT_NE(a, Bitmap(2, 2, 4, {kBlack, kGreen}));
    Bitmap changed = a;
    changed.setIndex(1, 1, 1);
    EXPECT_NE(a, changed);
}

}  // namespace
}  // namespace kelvo::raster
