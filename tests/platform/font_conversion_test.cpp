#include "platform/qt/font_conversion.h"

#include <gtest/gtest.h>

namespace kelvo::platform {
namespace {

TEST(FontConversion, KeepsEveryPropertyAndThePassedColour) {
    FontSpec spec;
    spec.family = "Serif";
    spec.pixelHeight = 17;
    spec.bold = true;
    spec.italic = true;
    spec.underline = true;
    spec.strikeOut = true;
    spec.colour = raster::rgb(10, 20, 30);
    EXPECT_EQ(fromQFont(toQFont(spec), spec.colour), spec);
    EXPECT_EQ(fromQFont(toQFont(FontSpec{}), raster::kBlack), FontSpec{});
}

TEST(FontConversion, AFontInPointsGetsItsPixelHeight) {
    QFont font("Serif");
    font.setPointSize(12);
    EXPECT_GT(fromQFont(font, raster::kBlack).pixelHeight, 0);
}

}  // namespace
}  // namespace kelvo::platform
