/*
 * Draws on small bitmaps of 1, 4, 24 and 32 bits through a Canvas and compares the result pixel by
 * pixel with what is expected. The canvas keeps its pen, its current point and the rectangle
 * touched so far between calls, so the order of calls in a test matters. Line tests draw black on
 * white and collect the black pixels as a set, which they hold against written-out points or
 * against the rasteriser's own functions. Inverting tests draw a figure twice and expect the
 * starting picture back. The alpha tests also check the blending functions, which need no canvas.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "raster/alpha_blend.h"
#include "raster/canvas.h"
#include "raster/rasterise.h"
#include "raster_samples.h"

namespace kelvo::raster {
namespace {

const Colour kRed = rgb(0xFF, 0, 0);

// The bitmap is taken by value, so a test that passes a named bitmap keeps its own unchanged copy
// to compare with. The pen's alpha is not given here and takes its default.
Canvas canvasWithPen(Bitmap b, PenMode mode, int width, Colour colour = kBlack) {
    Canvas c(std::move(b));
    c.pen() = {colour, mode, width};
    return c;
}

struct PlotCase {
    const char* name;
    int bits;
    PenMode mode;
    Colour pen;
    Colour before;
    Colour after;
};

class Plot : public ::testing::TestWithParam<PlotCase> {};

// Only the first of the three plots lies inside the 2x1 bitmap. The points (2,0) and (0,-1) are
// just past the right and top edges and must be ignored, not wrapped into the neighbouring pixel,
// which is why pixel (1,0) is compared with the untouched bitmap.
TEST_P(Plot, AppliesThePenModeToOnePixel) {
    const PlotCase& p = GetParam();
    Bitmap b(2, 1, p.bits);
    // The entries are chosen for the cases below: the complement of red, rgb(0, 0xFF, 0xFF), is
    // there exactly, and 0x80 red is closer to 0x90 red (16 away) than full red is (111 away).
    if (p.bits == 4)
        b.setPalette({kBlack, kWhite, kRed, rgb(0, 0xFF, 0xFF), rgb(0x80, 0, 0)});
    b.setPixel(0, 0, p.before);
    Canvas c = canvasWithPen(b, p.mode, 1, p.pen);
    c.plot({0, 0});
    c.plot({2, 0});
    c.plot({0, -1});
    EXPECT_EQ(c.pixel({0, 0}), p.after);
    EXPECT_EQ(c.pixel({1, 0}), b.pixel(1, 0));
}

// One-bit bitmaps do not take the nearest colour: 0xFFFFFE is almost white and still becomes
// black, as only exact white stays white. Not ignores the pen's colour and complements the pixel's
// 24 colour bits, so 0x123456 gives 0xEDCBA9.
const PlotCase kPlotCases[] = {
    {"CopyTrueColour", 24, PenMode::Copy, 0x123456, kBlack, 0x123456},
    {"CopyNearestEntry", 4, PenMode::Copy, rgb(0x90, 0, 0), kBlack, rgb(0x80, 0, 0)},
    {"CopyIntoOneBitNonWhite", 1, PenMode::Copy, rgb(0xFF, 0xFF, 0xFE), kWhite, kBlack},
    {"CopyIntoOneBitWhite", 1, PenMode::Copy, kWhite, kBlack, kWhite},
    {"NotTrueColour", 24, PenMode::Not, kRed, 0x123456, 0xEDCBA9},
    {"NotPaletteTakesTheNearestComplement", 4, PenMode::Not, kBlack, kRed, rgb(0, 0xFF, 0xFF)},
    {"NotOneBitFlips", 1, PenMode::Not, kBlack, kWhite, kBlack},
    {"BlackWhateverThePen", 24, PenMode::Black, kRed, 0x123456, kBlack},
    {"WhiteWhateverThePen", 4, PenMode::White, kRed, kBlack, kWhite},
    {"WhiteIntoOneBit", 1, PenMode::White, kBlack, kBlack, kWhite},
    {"CopyScreenWords", 32, PenMode::Copy, 0x123456, kBlack, 0x123456},
    {"NotScreenWords", 32, PenMode::Not, kRed, 0x123456, 0xEDCBA9},
};

// The case names become part of the test names, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Plot, ::testing::ValuesIn(kPlotCases),
                         [](const auto& p) { return std::string(p.param.name); });

using PixelSet = std::set<std::pair<int, int>>;

// Tells drawn pixels from the background only if the bitmap started without black ones, hence
// whiteBitmap in the tests that use it.
PixelSet blackPixels(const Bitmap& b) {
    PixelSet s;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == kBlack)
                s.insert({x, y});
    return s;
}

Bitmap whiteBitmap(int w, int h) {
    Bitmap b(w, h, 24);
    b.fill(kWhite);
    return b;
}

TEST(CanvasLine, AThinLineExcludesItsEndAndMovesTheCurrentPoint) {
    Canvas c = canvasWithPen(whiteBitmap(10, 10), PenMode::Copy, 1);
    c.moveTo({1, 1});
    c.lineTo({4, 1});
    EXPECT_EQ(blackPixels(c.bitmap()), (PixelSet{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(c.currentPoint(), (Point{4, 1}));
}

// Every one-pixel line, straight or not, in both modes, covers exactly the rasteriser's
// pixels, clipped; the grid and the pencil draw mostly straight ones.
TEST(CanvasLine, EveryThinLineCoversTheRasterisersPixels) {
    // On a white bitmap both modes leave black: Black stores it and Not complements white. One
    // expected set therefore serves both.
    for (const PenMode mode : {PenMode::Black, PenMode::Not})
        for (int dx = -7; dx <= 7; ++dx)
            for (int dy = -7; dy <= 7; ++dy) {
                Canvas c = canvasWithPen(whiteBitmap(9, 9), mode, 1);
                // Ends reach from -3 to 11 while the bitmap covers 0 to 8, so the longer lines
                // leave it on every side. An offset of (0,0) is included too, where the rasteriser
                // decides what a thin line without length covers.
                const Point from{4, 4}, to{4 + dx, 4 + dy};
                c.moveTo(from);
                c.lineTo(to);
                PixelSet expected;
                for (const Point p : thinLinePixels(from, to))
                    if (p.x >= 0 && p.y >= 0 && p.x < 9 && p.y < 9)
                        expected.insert({p.x, p.y});
                EXPECT_EQ(blackPixels(c.bitmap()), expected) << dx << "," << dy;
            }
}

TEST(CanvasLine, LinesAreClippedToTheBitmap) {
    Canvas c = canvasWithPen(whiteBitmap(5, 5), PenMode::Copy, 3);
    c.moveTo({-20, 2});
    c.lineTo({40, 2});
    // The dirty rectangle has to be taken before bitmap() is called, since that call marks the
    // whole bitmap as touched. The pen of width 3 around y = 2 covers rows 1 to 3; right and
    // bottom are exclusive, which gives {0, 1, 5, 4} and 5 * 3 = 15 pixels.
    EXPECT_EQ(c.takeDirty(), (Rect{0, 1, 5, 4}));
    EXPECT_EQ(blackPixels(c.bitmap()).size(), 15u);
}

TEST(CanvasLine, AWideLineCoversThePenGeometry) {
    Canvas c = canvasWithPen(whiteBitmap(40, 40), PenMode::Copy, 6);
    c.moveTo({5, 7});
    c.lineTo({30, 18});
    PixelSet expected;
    // The set swallows any pixel the rasteriser reports twice, so this compares coverage and not
    // how often a pixel is visited.
    forEachWidePixel({5, 7}, {30, 18}, 6, [&](Point p) { expected.insert({p.x, p.y}); });
    EXPECT_EQ(blackPixels(c.bitmap()), expected);
}

TEST(CanvasLine, AZeroLengthWideLineIsADot) {
    Canvas c = canvasWithPen(whiteBitmap(20, 20), PenMode::Copy, 4);
    c.moveTo({10, 10});
    c.lineTo({10, 10});
    PixelSet expected;
    forEachWidePixel({10, 10}, {10, 10}, 4, [&](Point p) { expected.insert({p.x, p.y}); });
    EXPECT_EQ(blackPixels(c.bitmap()), expected);
    // Pins the rasteriser's dot as well as the canvas: 12 pixels, not the 16 of a full 4x4 square.
    EXPECT_EQ(expected.size(), 12u);
}

// A closed rectangle through the centres of the cells (1,1) and (6,4) of a zoomed view,
// as a rubber band draws it.
std::vector<Point> cellRectangle(int zoom) {
    // Centre of cell v in picture pixels. At zoom 8 cell 1 has its centre at 12, cell 4 at 36 and
    // cell 6 at 52.
    const auto c = [&](int v) { return v * zoom + zoom / 2; };
    return {{c(1), c(1)}, {c(1), c(4)}, {c(6), c(4)}, {c(6), c(1)}, {c(1), c(1)}};
}

// Copying black over black changes nothing, so overlapping segments do no harm here and the result
// is the union of all that the figure covers. That makes it a fit reference for the inverting pen,
// where an overlap would show.
PixelSet figurePixels(int w, int h, int width, const std::vector<Point>& figure) {
    Canvas shape = canvasWithPen(whiteBitmap(w, h), PenMode::Copy, width);
    shape.polyline(figure);
    return blackPixels(shape.bitmap());
}

class InvertingFigure : public ::testing::TestWithParam<int> {};

// Inverting a pixel twice within one figure would leave it unchanged; the figure must
// invert each of its pixels exactly once, so that drawing it again removes it.
TEST_P(InvertingFigure, InvertsEachPixelOnceSoDrawingItTwiceRestoresThePicture) {
    const int width = GetParam();
    const Bitmap picture = test::sampleBitmap(80, 64, 24, 17);
    // The figures stress different overlaps: a closed outline whose end meets its start, a single
    // segment, sharp corners, and a path that runs back over itself along row 10 and column 20. A
    // pen of width 1 still gets the rectangle at zoom 8.
    const std::vector<std::vector<Point>> figures = {
        cellRectangle(width > 1 ? width : 8),
        {{3, 60}, {77, 2}},
        {{5, 5}, {40, 30}, {5, 50}, {60, 40}},
        {{10, 10}, {50, 10}, {20, 10}, {20, 40}, {20, 12}},
    };
    for (const auto& figure : figures) {
        const PixelSet covered = figurePixels(80, 64, width, figure);
        Canvas c = canvasWithPen(picture, PenMode::Not, width);
        c.polyline(figure);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 80; ++x) {
                const Colour before = picture.pixel(x, y);
                // The mask keeps the complement within the 24 colour bits that pixel() returns.
                const Colour expected = covered.count({x, y}) ? ~before & kWhite : before;
                ASSERT_EQ(c.pixel({x, y}), expected)
                    << figure.size() << " points at " << x << "," << y;
            }
        }
        c.polyline(figure);
        EXPECT_EQ(c.bitmap(), picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, InvertingFigure, ::testing::Values(1, 3, 8, 10));

// The view's bitmap holds screen words: a band inverts their colour and leaves them opaque.
TEST(CanvasScreenWords, AnInvertingBandKeepsEveryWordOpaqueAndRemovesItselfWhenDrawnAgain) {
    const Bitmap picture = test::sampleBitmap(80, 64, 32, 21);
    Canvas c = canvasWithPen(picture, PenMode::Not, 8);
    const std::vector<Point> band = {{4, 60}, {75, 3}};
    c.polyline(band);
    int inverted = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 80; ++x) {
            const auto word = c.bitmap().colours()[std::size_t(y * 80 + x)];
            ASSERT_EQ(word & kOpaque, kOpaque) << x << "," << y;
            // No colour equals its own complement, so this counts exactly the pixels that were
            // inverted.
            inverted += c.pixel({x, y}) == (~picture.pixel(x, y) & kWhite);
        }
    }
    // A loose lower bound that shows the band was really drawn: it is about 91 pixels long and 8
    // wide, some 728 pixels.
    EXPECT_GT(inverted, 400);
    c.polyline(band);
    EXPECT_EQ(c.bitmap(), picture);
}

// An icon's 32-bit image: every pen stores its alpha with its colour, and inverting keeps
// each pixel's own alpha. Below 32 bits the alpha is not kept.
TEST(CanvasAlpha, EveryPenStoresItsAlphaAt32BitsAndInvertingKeepsThePixels) {
    constexpr std::uint8_t kHalf = 0x80;
    for (const int width : {1, 3}) {
        SCOPED_TRACE(width);
        Canvas c(Bitmap(16, 16, 32));
        // Starts fully transparent, so an alpha of 0x80 found later can only come from the pen.
        c.bitmap().fill(c.bitmap().bounds(), kWhite, 0);
        c.pen() = {kRed, PenMode::Copy, width, kHalf};
        c.plot({1, 1});
        c.moveTo({2, 4});
        c.lineTo({12, 4});  // straight
        c.moveTo({2, 6});
        c.lineTo({12, 11});  // slanted
        // The alpha passed to setPixel counts here, not the pen's 0x80.
        c.setPixel({15, 15}, kRed, 7);
        // The points include both ends of the straight line, whose last pixel is (11,4) because
        // (12,4) is excluded, and (4,7), which lies on the slanted line as it drops one row for
        // every two columns.
        for (const Point p : {Point{1, 1}, {2, 4}, {11, 4}, {2, 6}, {4, 7}})
            EXPECT_EQ(c.bitmap().argbPixel(p.x, p.y), argb(kRed, kHalf)) << p.x << "," << p.y;
        EXPECT_EQ(c.bitmap().argbPixel(15, 15), argb(kRed, 7));
        EXPECT_EQ(c.bitmap().argbPixel(0, 15), argb(kWhite, 0));

        c.pen() = {kBlack, PenMode::Not, width};
        c.moveTo({0, 4});
        c.lineTo({15, 4});
        // Red at alpha 0x80 turns to its complement at alpha 0x80, while the untouched white at
        // (14,4) turns black and stays fully transparent.
        EXPECT_EQ(c.bitmap().argbPixel(5, 4), argb(~kRed & kWhite, kHalf));
        EXPECT_EQ(c.bitmap().argbPixel(14, 4), argb(kBlack, 0));
    }
    Canvas rgb24(Bitmap(4, 4, 24));
    rgb24.pen() = {kRed, PenMode::Copy, 1, kHalf};
    rgb24.plot({1, 1});
    EXPECT_EQ(rgb24.bitmap().argbPixel(1, 1), argb(kRed, 0xFF));
    // Index 5 is row 1, column 1 of a bitmap 4 wide. The stored word holds the bare colour; the
    // 0xFF above is supplied on reading.
    EXPECT_EQ(rgb24.bitmap().colours()[5], kRed);
}

TEST(CanvasAlpha, ColoursBlendOverTheBackgroundByTheirAlpha) {
    EXPECT_EQ(blendOver(argb(kRed, 0xFF), kWhite), kRed);
    EXPECT_EQ(blendOver(argb(kRed, 0), rgb(1, 2, 3)), rgb(1, 2, 3));
    EXPECT_EQ(blendOver(argb(kRed, 0x80), kWhite), rgb(0xFF, 0x7F, 0x7F));
    // An alpha of 51 is one fifth of 255, so blue gives 200 / 5 = 40 and the green behind keeps
    // four fifths, 80.
    EXPECT_EQ(blendOver(argb(rgb(0, 0, 200), 51), rgb(0, 100, 0)), rgb(0, 80, 40));
}

// A row blended at once is what each of its pixels blended alone is, for every alpha.
TEST(CanvasAlpha, ARowBlendsAsEachPixelDoes) {
    // All 256 alphas with five colours each make a row of 1280 pixels, with the alpha changing
    // every five.
    std::vector<Argb> row;
    for (unsigned a = 0; a < 256; ++a)
        for (const Colour c : {kBlack, kWhite, kRed, rgb(1, 128, 254), rgb(200, 7, 99)})
            row.push_back(argb(c, std::uint8_t(a)));
    for (const Colour back : {kWhite, kBlack, rgb(0, 255, 0), rgb(128, 64, 3)}) {
        std::vector<ScreenWord> out(row.size());
        blendRowOver(row.data(), out.data(), row.size(), back);
        for (std::size_t i = 0; i < row.size(); ++i)
            ASSERT_EQ(out[i], screenWord(blendOver(row[i], back))) << i << " over " << back;
    }
}

TEST(CanvasPolyline, AThinFigureIncludesEverySegmentStartOnce) {
    Canvas c = canvasWithPen(Bitmap(8, 8, 1), PenMode::Not, 1);
    const Point open[] = {{1, 1}, {1, 4}, {5, 4}};
    c.polyline(open);
    // The corner (1,4) ends one segment and starts the next. Inverted twice it would be back at
    // index 0 and missing from the set. The end of an open figure, (5,4), is left out.
    PixelSet expected = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    PixelSet set;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (c.bitmap().index(x, y))
                set.insert({x, y});
    EXPECT_EQ(set, expected);
    EXPECT_EQ(c.currentPoint(), (Point{5, 4}));
}

TEST(CanvasPolyline, AWidthThreeOutlinePaintsTheTwoOutermostRowsAndColumns) {
    const int w = 9, h = 7;
    Canvas c = canvasWithPen(whiteBitmap(w, h), PenMode::Copy, 3, kBlack);
    // The outline runs through the outermost pixels, and a pen of width 3 reaches one pixel to
    // either side. The outer third falls off the bitmap, which leaves two rows or columns along
    // each edge.
    const Point outline[] = {{0, 0}, {0, h - 1}, {w - 1, h - 1}, {w - 1, 0}, {0, 0}};
    c.polyline(outline);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            EXPECT_EQ(c.pixel({x, y}), border ? kBlack : kWhite) << x << "," << y;
        }
    }
}

TEST(CanvasDirty, CollectsWhatWasTouchedUntilTaken) {
    Canvas c(Bitmap(50, 40, 24));
    EXPECT_TRUE(c.takeDirty().empty());
    c.plot({3, 4});
    c.setPixel({10, 2}, kRed);
    c.setPixel({60, 2}, kRed);
    // The pixels (3,4) and (10,2) span columns 3 to 10 and rows 2 to 4. The one at x = 60 is
    // outside and must not widen the rectangle.
    EXPECT_EQ(c.takeDirty(), (Rect{3, 2, 11, 5}));
    EXPECT_TRUE(c.takeDirty().empty());
    // The returned bitmap can be written to directly, so merely asking for it counts as touching
    // everything.
    c.bitmap();
    EXPECT_EQ(c.takeDirty(), (Rect{0, 0, 50, 40}));
    c.setBitmap(Bitmap(7, 6, 4));
    EXPECT_EQ(c.takeDirty(), (Rect{0, 0, 7, 6}));
    c.pen().width = 3;
    c.moveTo({3, 3});
    c.lineTo({3, 3});
    EXPECT_EQ(c.takeDirty(), (Rect{2, 2, 5, 5}));
}

}  // namespace
}  // namespace kelvo::raster
