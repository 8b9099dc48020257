/*
 * Checks the conversion between FontSpec and QFont in both directions.
 */
#include "platform/qt/font_conversion.h"

#include <gtest/gtest.h>

namespace kelvo::platform {
namespace {

TEST(FontConversion, KeepsEveryPropertyAndThePassedColour) {
    FontSpec wanted;
    wanted.family = "Serif";
    wanted.pixelHeight = 17;
    wanted.bold = true;
    wanted.italic = true;
    wanted.underline = true;
    wanted.strikeOut = true;
    wanted.colour = raster::rgb(10, 20, 30);
    // A QFont holds no colour, so the caller hands it over separately and it must come back
    // unchanged.
    EXPECT_EQ(fromQFont(toQFont(wanted), wanted.colour), wanted);
    EXPECT_EQ(fromQFont(toQFont(FontSpec{}), raster::kBlack), FontSpec{});
}

TEST(FontConversion, AFontInPointsGetsItsPixelHeight) {
    QFont font("Serif");
    // Qt reports a pixel size of -1 for a font set in points, so the height has to be worked out.
    // Its value depends on the screen's resolution, hence only the sign is checked.
    font.setPointSize(12);
    EXPECT_GT(fromQFont(font, raster::kBlack).pixelHeight, 0);
}

}  // namespace
}  // namespace kelvo::platform
