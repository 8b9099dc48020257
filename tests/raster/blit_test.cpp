/*
 * Checks blit and stretch against a slow reference and against results worked out by hand. The
 * table test draws the same picture twice, once through referenceBlit and once through blit, and
 * compares the whole bitmaps, so a stray write outside the target fails as well. The tests after
 * it fix single rules with literal values, which matters because blit and the reference could
 * share a mistaken idea. Those rules cover the bitwise results, palette and one-bit handling,
 * scaling, clipping, overlapping copies and empty rectangles.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <tuple>

#include "raster/blit.h"
#include "raster_samples.h"

namespace kelvo::raster {
namespace {

// The complements set the bits above the pixel value too, so callers must mask the result: with 1
// for one-bit pixels and with kWhite for colours.
unsigned combine(Rop rop, unsigned d, unsigned s) {
    switch (rop) {
        case Rop::Copy:
            return s;
        case Rop::And:
            return d & s;
        case Rop::Or:
            return d | s;
        case Rop::DstInvert:
            return ~d;
        case Rop::MergePaint:
            return ~s | d;
    }
    return d;
}

// Pixel by pixel through the public accessors, the way the combination is defined.
Bitmap referenceBlit(Bitmap dst, Rect dr, const Bitmap& src, Rect sr, Rop rop) {
    // The destination is a by-value copy, so the caller's bitmap stays as it was. An empty target
    // never enters the loops, which also keeps the divisions below from dividing by zero.
    for (int y = dr.top; y < dr.bottom; ++y) {
        for (int x = dr.left; x < dr.right; ++x) {
            // Offsets are counted from the unclipped left edge, so they are never negative and the
            // division rounds down. Stretching 3 columns over 7 gives source columns 0, 0, 0, 1,
            // 1, 2, 2. Counting from the clipped edge would shift the picture when the target
            // starts at a negative position.
            const int sx = sr.left + (x - dr.left) * sr.width() / dr.width();
            const int sy = sr.top + (y - dr.top) * sr.height() / dr.height();
            // A target pixel whose source lies outside the source bitmap keeps its old value; it
            // is not painted black.
            if (!dst.contains(x, y) || !src.contains(sx, sy))
                continue;
            if (dst.bitCount() == 1) {
                // A one-bit source hands over its bit whatever its palette says. At other depths
                // the colour counts, and only exact white gives 1.
                const unsigned s = src.bitCount() == 1 ? src.index(sx, sy) & 1u
                                                       : unsigned(src.pixel(sx, sy) == kWhite);
                dst.setIndex(x, y, std::uint8_t(combine(rop, dst.index(x, y), s) & 1u));
            } else {
                // Palette pixels are combined as colours, not as indices, and setPixel then picks
                // the entry nearest to the result.
                dst.setPixel(x, y, combine(rop, dst.pixel(x, y), src.pixel(sx, sy)) & kWhite);
            }
        }
    }
    return dst;
}

struct Placement {
    const char* name;
    Rect dst;
    Rect src;  // of a 7 x 6 source
};

// Test listings name a placement, not its bytes.
void PrintTo(const Placement& place, std::ostream* out) {
    *out << place.name;
}

// The targets lie in a 23 x 19 bitmap. NegativePosition starts inside the source: at double size,
// target column 0 is offset 5 and so reads source column 2. SourceBeyondItsBitmap asks for columns
// 4 to 9 where only 4 to 6 exist, so just the first 6 target columns change.
const Placement kPlacements[] = {
    {"Unscaled", Rect::sized(4, 3, 7, 6), Rect::sized(0, 0, 7, 6)},
    {"Enlarged", Rect::sized(1, 1, 21, 18), Rect::sized(0, 0, 7, 6)},
    {"EnlargedUnevenly", Rect::sized(2, 0, 17, 13), Rect::sized(1, 1, 3, 4)},
    {"Reduced", Rect::sized(0, 0, 3, 2), Rect::sized(0, 0, 7, 6)},
    {"NegativePosition", Rect::sized(-5, -4, 14, 12), Rect::sized(0, 0, 7, 6)},
    {"BeyondTheDestination", Rect::sized(15, 12, 14, 12), Rect::sized(0, 0, 7, 6)},
    {"SourceBeforeItsBitmap", Rect::sized(2, 2, 12, 12), Rect::sized(-2, -3, 6, 6)},
    {"SourceBeyondItsBitmap", Rect::sized(0, 0, 12, 12), Rect::sized(4, 3, 6, 6)},
};

const Rop kRops[] = {Rop::Copy, Rop::And, Rop::Or, Rop::DstInvert, Rop::MergePaint};

using BlitCase = std::tuple<int, int, Rop, Placement>;

class BlitMatchesPixelByPixel : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BlitMatchesPixelByPixel, AtEveryDepthRopAndPlacement) {
    const auto& [dstBits, srcBits, rop, place] = GetParam();
    Bitmap dst = test::sampleBitmap(23, 19, dstBits, 11);
    const Bitmap src = test::sampleBitmap(7, 6, srcBits, 23);
    // The reference has to be made first, since blit changes dst in place.
    const Bitmap expected = referenceBlit(dst, place.dst, src, place.src, rop);
    blit(dst, place.dst, src, place.src, rop);
    EXPECT_EQ(dst, expected);
}

// Test names must be unique within the suite and may hold only letters, digits and underscores, so
// all four parameters go into the name. The array is indexed by the value of the Rop, so its order
// has to follow the enumerators.
std::string blitCaseName(const ::testing::TestParamInfo<BlitCase>& info) {
    const auto& [dstBits, srcBits, rop, place] = info.param;
    const char* rops[] = {"Copy", "And", "Or", "DstInvert", "MergePaint"};
    return std::to_string(srcBits) + "To" + std::to_string(dstBits) + "Bits" + rops[int(rop)] +
           place.name;
}

// Five depths each way, 5 rops and 8 placements make 1000 cases.
INSTANTIATE_TEST_SUITE_P(Table, BlitMatchesPixelByPixel,
                         ::testing::Combine(::testing::Values(1, 4, 8, 24, 32),
                                            ::testing::Values(1, 4, 8, 24, 32),
                                            ::testing::ValuesIn(kRops),
                                            ::testing::ValuesIn(kPlacements)),
                         blitCaseName);

Bitmap onePixel(int bits, Colour c, std::vector<Colour> palette = {}) {
    Bitmap b(1, 1, bits, std::move(palette));
    b.setPixel(0, 0, c);
    return b;
}

TEST(Blit, RopsAreBitwiseOnTheRgbValue) {
    const Colour d = 0xF0A050, s = 0x3C0FF0;
    // Worked by channel: And gives F0 & 3C = 30, A0 & 0F = 00 and 50 & F0 = 50. MergePaint
    // complements the source to C3F00F first and then ORs in F0A050, which gives F3F05F.
    const std::pair<Rop, Colour> cases[] = {{Rop::Copy, 0x3C0FF0},
                                            {Rop::And, 0x300050},
                                            {Rop::Or, 0xFCAFF0},
                                            {Rop::DstInvert, 0x0F5FAF},
                                            {Rop::MergePaint, 0xF3F05F}};
    for (const auto& [rop, expected] : cases) {
        Bitmap dst = onePixel(24, d);
        blit(dst, Point{0, 0}, onePixel(24, s), rop);
        EXPECT_EQ(dst.pixel(0, 0), expected) << int(rop);
    }
}

TEST(Blit, PaletteSourcesTakePartAsTheirColours) {
    const Colour blue = rgb(0, 0, 0xFF);
    Bitmap mask(2, 1, 1, {rgb(0xFF, 0, 0), blue});
    mask.setIndex(0, 0, 1);
    mask.setIndex(1, 0, 5);  // beyond the palette: black
    Bitmap dst(2, 1, 24);
    // And with white leaves the source colour as it is, so the result shows what each mask index
    // was read as.
    dst.fill(kWhite);
    blit(dst, Point{0, 0}, mask, Rop::And);
    EXPECT_EQ(dst.colours(), (std::vector<Colour>{blue, kBlack}));
}

TEST(Blit, OneBitDestinationsWorkInBits) {
    // A one-bit source keeps its bits whatever its colours; colours give 1 only for white.
    const Bitmap inverted = onePixel(1, kWhite, {kWhite, kBlack});
    const Bitmap nearlyWhite = onePixel(24, rgb(0xFF, 0xFF, 0xFE));
    const Bitmap whiteEntry = onePixel(8, kWhite, {kBlack, kWhite});
    const std::tuple<const Bitmap*, std::uint8_t> sources[] = {
        {&inverted, 1}, {&nearlyWhite, 0}, {&whiteEntry, 1}};
    for (const auto& [src, bit] : sources) {
        // Neither palette colour is black or white, so a result chosen by matching colours would
        // show up here.
        Bitmap dst(1, 1, 1, {rgb(0xFF, 0, 0), rgb(0, 0xFF, 0)});
        blit(dst, Point{0, 0}, *src, Rop::Copy);
        EXPECT_EQ(dst.index(0, 0), bit) << src->bitCount();
    }
}

TEST(Blit, OneBitRopsTable) {
    struct Row {
        Rop rop;
        std::uint8_t results[4];  // for (d, s) = (0,0), (0,1), (1,0), (1,1)
    };
    const Row rows[] = {{Rop::Copy, {0, 1, 0, 1}},
                        {Rop::And, {0, 0, 0, 1}},
                        {Rop::Or, {0, 1, 1, 1}},
                        {Rop::DstInvert, {1, 1, 0, 0}},
                        {Rop::MergePaint, {1, 0, 1, 1}}};
    for (const Row& row : rows) {
        for (int i = 0; i < 4; ++i) {
            // The case number holds both bits: i / 2 is the destination and i % 2 the source. Case
            // 2 is (1, 0), where MergePaint gives ~0 | 1 = 1.
            Bitmap dst(1, 1, 1);
            dst.setIndex(0, 0, std::uint8_t(i / 2));
            Bitmap src(1, 1, 1);
            src.setIndex(0, 0, std::uint8_t(i % 2));
            blit(dst, Point{0, 0}, src, row.rop);
            EXPECT_EQ(dst.index(0, 0), row.results[i]) << int(row.rop) << " case " << i;
        }
    }
}

TEST(Blit, PaletteDestinationsStoreTheNearestEntryOfTheResult) {
    const Colour darkRed = rgb(0x80, 0, 0);
    Bitmap dst = onePixel(4, darkRed, {kBlack, kWhite, rgb(0xFF, 0, 0), darkRed});
    // 800000 | 010200 is 810200, which is no palette entry. Dark red is nearest with a squared
    // distance of 5, so index 3 stays. Combining the indices instead of the colours could not give
    // this reliably.
    blit(dst, Point{0, 0}, onePixel(24, rgb(0x01, 0x02, 0)), Rop::Or);
    EXPECT_EQ(dst.index(0, 0), 3);
    blit(dst, Point{0, 0}, onePixel(24, rgb(0xF0, 0, 0)), Rop::Copy);
    EXPECT_EQ(dst.index(0, 0), 2);
}

TEST(Blit, StretchReplicatesPixels) {
    const Bitmap src = test::sampleBitmap(3, 2, 24, 5);
    Bitmap dst(7, 4, 24);
    stretch(dst, src, Rop::Copy);
    const int columns[] = {0, 0, 0, 1, 1, 2, 2};
    const int rows[] = {0, 0, 1, 1};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(dst.pixel(x, y), src.pixel(columns[x], rows[y])) << x << "," << y;
}

TEST(Blit, AnImageStretchedOverTheViewFillsWholeCells) {
    const Bitmap image = test::sampleBitmap(48, 48, 8, 3);
    Bitmap view(384, 384, 24);
    stretch(view, image, Rop::Copy);
    // 384 / 48 is 8, so each image pixel must fill a whole 8 x 8 block with no uneven columns or
    // rows.
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 384; ++x)
            ASSERT_EQ(view.pixel(x, y), image.pixel(x / 8, y / 8)) << x << "," << y;
}

TEST(Blit, ClipsAtNegativePositionsAndLeavesTheRestAlone) {
    const Bitmap src = test::sampleBitmap(4, 3, 24, 9);
    Bitmap dst = test::sampleBitmap(5, 5, 24, 10);
    const Bitmap before = dst;
    blit(dst, Point{-2, -1}, src, Rop::Copy);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The 4 x 3 source placed at (-2, -1) covers columns -2 to 1 and rows -1 to 1. What
            // remains visible starts at source pixel (2, 1).
            const bool covered = x < 2 && y < 2;
            EXPECT_EQ(dst.pixel(x, y), covered ? src.pixel(x + 2, y + 1) : before.pixel(x, y))
                << x << "," << y;
        }
    }
}

TEST(Blit, ABitmapCanBeCopiedOntoItself) {
    Bitmap b = test::sampleBitmap(8, 8, 24, 4);
    const Bitmap before = b;
    // The two areas overlap: (2, 2) is the source of (0, 0) and is itself overwritten from (4, 4).
    // Each source pixel has to be read before it is replaced.
    blit(b, Rect::sized(0, 0, 5, 5), b, Rect::sized(2, 2, 5, 5), Rop::Copy);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(b.pixel(x, y), before.pixel(x + 2, y + 2));
}

TEST(Blit, EmptyRectanglesChangeNothing) {
    Bitmap dst = test::sampleBitmap(4, 4, 8, 1);
    const Bitmap before = dst;
    const Bitmap src = test::sampleBitmap(4, 4, 8, 2);
    // The first target has zero width, and the second call's source has its right and bottom edges
    // before its left and top. Both count as empty.
    blit(dst, Rect{2, 2, 2, 4}, src, src.bounds(), Rop::Copy);
    blit(dst, dst.bounds(), src, Rect{3, 3, 1, 1}, Rop::Copy);
    EXPECT_EQ(dst, before);
}

}  // namespace
}  // namespace kelvo::raster
