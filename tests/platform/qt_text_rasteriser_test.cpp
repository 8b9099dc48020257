/*
 * Draws short texts into small bitmaps with QtTextRasteriser and examines the pixels, since the
 * exact shapes depend on the fonts installed. Targets start in a green that neither text nor its
 * background uses, so whatever isn't green was drawn. From that the tests derive the colours used,
 * the place and clipping of the text box, and the palette entries chosen.
 */
#include "platform/qt/qt_text_rasteriser.h"

#include <gtest/gtest.h>

#include <set>

namespace kelvo::platform {
namespace {

using raster::Bitmap;
using raster::Colour;
using raster::rgb;

const Colour kGreen = rgb(0, 160, 0);
const Colour kRed = rgb(220, 0, 0);

// A default font in red, which differs from both the green target and the white box.
FontSpec redFont() {
    FontSpec font;
    font.colour = kRed;
    return font;
}

std::set<Colour> coloursOf(const Bitmap& bitmap) {
    std::set<Colour> colours;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) colours.insert(bitmap.pixel(x, y));
    }
    return colours;
}

// The smallest rectangle holding every pixel that differs from `background`.
raster::Rect changedArea(const Bitmap& bitmap, Colour background) {
    // Starts empty and grows by one pixel at a time. Right and bottom lie one past the last pixel,
    // so a lone pixel at 5, 7 gives 5, 7, 6, 8.
    raster::Rect area;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.pixel(x, y) != background)
                area = area.united({x, y, x + 1, y + 1});
        }
    }
    return area;
}

TEST(QtTextRasteriser, DrawsOnlyTheFontColourOnWhite) {
    Bitmap target(32, 32, 24);
    target.fill(kGreen);
    QtTextRasteriser().drawText(target, {2, 2}, redFont(), "Wavy @&");
    // Exactly three colours: smoothed letter edges would add mixtures of red and white.
    EXPECT_EQ(coloursOf(target), (std::set<Colour>{kGreen, raster::kWhite, kRed}));
}

TEST(QtTextRasteriser, PutsTheTopLeftCornerAtTheOrigin) {
    Bitmap target(48, 48, 24);
    target.fill(kGreen);
    QtTextRasteriser().drawText(target, {5, 7}, redFont(), "Ab");
    raster::Rect area = changedArea(target, kGreen);
    EXPECT_EQ(area.left, 5);
    EXPECT_EQ(area.top, 7);
    EXPECT_LT(area.bottom, 7 + 20);
}

TEST(QtTextRasteriser, CutsTheTextOffAtTheEdges) {
    Bitmap target(32, 32, 24);
    target.fill(kGreen);
    QtTextRasteriser().drawText(target, {26, 26}, redFont(), "WWWWWWWWWW");
    raster::Rect area = changedArea(target, kGreen);
    // The box starts at 26 and would run far past the bitmap; it must fill the corner up to 32 and
    // stop there.
    EXPECT_EQ(area, (raster::Rect{26, 26, 32, 32}));
}

TEST(QtTextRasteriser, StoresPaletteEntriesAndLeavesOtherIndices) {
    // Entries 0 and 5 are both green; the last column uses 5 and lies beyond the text.
    std::vector<Colour> palette(16, kGreen);
    // The only black and the only white entry, so text and box each have one index they can take.
    palette[3] = raster::kBlack;
    palette[9] = raster::kWhite;
    Bitmap target(32, 32, 4, palette);
    for (int y = 0; y < 32; ++y) target.setIndex(31, y, 5);
    QtTextRasteriser().drawText(target, {0, 0}, FontSpec{}, "Hi");
    std::set<std::uint8_t> used;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 31; ++x) used.insert(target.index(x, y));
    }
    // Untouched green keeps 0, letters take 3 and their box takes 9. A 5 here would mean that the
    // target was converted by colour and its indices were lost.
    EXPECT_EQ(used, (std::set<std::uint8_t>{0, 3, 9}));
    for (int y = 0; y < 32; ++y) EXPECT_EQ(target.index(31, y), 5) << y;
}

}  // namespace
}  // namespace kelvo::platform
