#include <gtest/gtest.h>

#include "raster/palette_mapping.h"
#include "raster/palette_match.h"

namespace kelvo::raster {
namespace {

// The standard 16 colours, black first.
const std::vector<Colour> kSixteen{0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                   0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                   0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

TEST(PaletteMapping, AlphaBelowOneHalfIsMaskedWithBlackAndTheRestTakesTheNearestEntry) {
    struct Case {
        Argb pixel;
        bool masked;
        Colour colour;
    };
    const Case cases[] = {
        {0xFFFF0000, false, rgb(255, 0, 0)},      // an entry: exact
        {0x80FF0000, false, rgb(255, 0, 0)},      // half alpha shows
        {0x7FFF0000, true, kBlack},               // just below half does not
        {0x00FFFFFF, true, kBlack},               // transparent white
        {0xFFF0F0F0, false, kWhite},              // nearest
        {0xFF606060, false, rgb(128, 128, 128)},  // nearest of black and the greys
    };
    RgbaImage picture(int(std::size(cases)), 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) picture.pixels[i] = cases[i].pixel;
    const PaletteImage mapped = mapToPalette(picture, 4, kSixteen, Dithering::None);
    ASSERT_EQ(mapped.colour.bitCount(), 4);
    EXPECT_EQ(mapped.colour.palette(), kSixteen);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int x = int(i);
        EXPECT_EQ(mapped.mask.pixel(x, 0) == kWhite, cases[i].masked) << std::hex << cases[i].pixel;
        EXPECT_EQ(mapped.colour.pixel(x, 0), cases[i].colour) << std::hex << cases[i].pixel;
        EXPECT_EQ(mapped.colour.index(x, 0), nearestEntry(kSixteen, mapped.colour.pixel(x, 0)));
    }
}

// A mid grey between two entries comes out as a mix of them whose mean is that grey when
// dithered, and as one entry when not; masked pixels take no error and give none.
TEST(PaletteMapping, DitheringMixesEntriesToTheMeanAndSkipsMaskedPixels) {
    const Colour grey = rgb(64, 64, 64);
    RgbaImage picture(32, 32, argb(grey, 255));
    for (int y = 0; y < 32; ++y) picture.setPixel(0, y, 0);
    const PaletteImage plain = mapToPalette(picture, 4, kSixteen, Dithering::None);
    const PaletteImage dithered = mapToPalette(picture, 4, kSixteen, Dithering::FloydSteinberg);
    int sum = 0;
    int count = 0;
    for (int y = 0; y < 32; ++y) {
        EXPECT_EQ(dithered.mask.pixel(0, y), kWhite);
        EXPECT_EQ(dithered.colour.pixel(0, y), kBlack);
        for (int x = 1; x < 32; ++x) {
            EXPECT_EQ(plain.colour.pixel(x, y), plain.colour.pixel(1, 0));
            const Colour c = dithered.colour.pixel(x, y);
            ASSERT_TRUE(c == kBlack || c == rgb(128, 128, 128)) << std::hex << c;
            sum += redOf(c);
            ++count;
        }
    }
    EXPECT_NEAR(double(sum) / count, 64.0, 1.0);
}

TEST(PaletteMapping, APaletteImageBecomesAPictureAndBackUnchanged) {
    RgbaImage picture(3, 2);
    picture.pixels = {0xFFFF0000, 0, 0xFF00FF00, 0xFFFFFFFF, 0xFF000000, 0};
    const PaletteImage mapped = mapToPalette(picture, 8, kSixteen, Dithering::FloydSteinberg);
    EXPECT_EQ(toRgba(mapped.colour, mapped.mask), picture);
    EXPECT_THROW(mapToPalette(picture, 8, {}, Dithering::None), std::invalid_argument);
}

}  // namespace
}  // namespace kelvo::raster
