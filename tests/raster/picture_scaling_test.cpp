/*
 * Holds picture scaling to results that can be worked out by hand on tiny pictures. Scaling
 * averages the old pixels by the area they cover and by their alpha, while plain repetition may
 * only copy old pixels, and the two must agree where both sides grow by a whole factor. Fitting
 * places a picture in a square with its aspect kept, and a point carried over with it must land
 * inside the same placement.
 */
#include <gtest/gtest.h>

#include "raster/picture_scaling.h"

namespace kelvo::raster {
namespace {

constexpr Argb kOpaqueRed = 0xFFFF0000;
constexpr Argb kOpaqueBlue = 0xFF0000FF;

RgbaImage pictureOf(int width, int height, std::vector<Argb> pixels) {
    RgbaImage picture(width, height);
    picture.pixels = std::move(pixels);
    return picture;
}

// A disc of `colour` on transparent black, its edge smoothed by 4x4 samples a pixel, as a
// drawing program leaves it.
RgbaImage disc(int side, Colour colour) {
    RgbaImage picture(side, side);
    const double centre = side / 2.0;
    const double radius = side * 0.4;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double dx = x + (sx + 0.5) / 4 - centre;
                    const double dy = y + (sy + 0.5) / 4 - centre;
                    inside += dx * dx + dy * dy <= radius * radius ? 1 : 0;
                }
            // A pixel with no sample inside stays transparent black. One sample gives alpha 15,
            // eight give 127 and all sixteen give 255, so each pixel set here has some alpha.
            if (inside > 0)
                picture.setPixel(x, y, argb(colour, std::uint8_t(inside * 255 / 16)));
        }
    return picture;
}

TEST(PictureScaling, ADiscOnTransparencyKeepsItsColourAtEverySize) {
    const Colour red = rgb(200, 30, 30);
    const RgbaImage picture = disc(160, red);
    // The sizes run from shrinking 160 to 1 up to enlarging to double.
    for (int side = 1; side <= 320; ++side) {
        const RgbaImage scaled = scalePicture(picture, side, side);
        int shown = 0;
        for (const Argb w : scaled.pixels) {
            if (alphaOf(w) == 0)
                continue;
            ++shown;
            // The match is exact because the black of the transparent surroundings must add
            // nothing: an average that ignored alpha would darken the rim.
            ASSERT_EQ(colourOfArgb(w), red) << side << "x" << side;
        }
        // Without this, a result that was wholly transparent would pass, as the loop would compare
        // nothing.
        EXPECT_GT(shown, 0) << side;
    }
}

TEST(PictureScaling, EnlargingByWholeFactorsRepeatsEachPixel) {
    const RgbaImage picture = pictureOf(2, 2, {kOpaqueRed, 0x80123456, 0, kOpaqueBlue});
    for (const auto& [width, height] : {std::pair{4, 4}, {6, 2}, {2, 10}, {16, 48}}) {
        const RgbaImage scaled = scalePicture(picture, width, height);
        // At width 4, x * 2 / 4 gives old columns 0, 0, 1, 1.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(scaled.pixel(x, y), picture.pixel(x * 2 / width, y * 2 / height))
                    << width << "x" << height << " at " << x << "," << y;
    }
}

// 32x32 to 48x48 takes each old pixel once or twice along each axis, never a blend.
TEST(PixelRepetition, EnlargesByAnyFactorWithTheOldColoursOnly) {
    const RgbaImage picture = pictureOf(2, 2, {kOpaqueRed, 0x80123456, 0, kOpaqueBlue});
    for (const auto& [width, height] : {std::pair{3, 3}, {4, 4}, {5, 2}, {7, 11}}) {
        const RgbaImage repeated = repeatPixels(picture, width, height);
        // Of the sizes above only 4x4 is a whole factor on both axes; at the others scaling may
        // blend and the two differ.
        if (width % 2 == 0 && height % 2 == 0) {
            EXPECT_EQ(repeated, scalePicture(picture, width, height));
        }
        // The old pixel is the one under the centre of the new one, (x + 0.5) * 2 / width, doubled
        // above and below to stay in integers. At width 3 the columns are 2/6, 6/6 and 10/6, so 0,
        // 1, 1.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(repeated.pixel(x, y), picture.pixel((2 * x + 1) * 2 / (2 * width),
                                                              (2 * y + 1) * 2 / (2 * height)))
                    << width << "x" << height << " at " << x << "," << y;
    }
    EXPECT_THROW(repeatPixels(picture, 0, 1), std::invalid_argument);
}

TEST(PictureScaling, AveragesAreWeightedByAreaAndAlpha) {
    struct Case {
        const char* what;
        RgbaImage picture;
        int width;
        int height;
        std::vector<Argb> expected;
    };
    // In the faint blue case alpha is (192 + 64) / 2 = 128, red 255 * 192 / 256 = 191 and blue 255
    // * 64 / 256 = 64 rounded. In three to two each new pixel covers one and a half old ones: the
    // left is two thirds red and one third green (170, 85), the right one third opaque green,
    // hence alpha 85 with the green still full.
    const Case cases[] = {
        {"two opaque colours", pictureOf(2, 1, {kOpaqueRed, kOpaqueBlue}), 1, 1, {0xFF800080}},
        {"red beside transparent black", pictureOf(2, 1, {kOpaqueRed, 0}), 1, 1, {0x80FF0000}},
        {"a faint blue beside a strong red",
         pictureOf(2, 1, {0xC0FF0000, 0x400000FF}),
         1,
         1,
         {0x80BF0040}},
        {"three to two: the middle pixel split",
         pictureOf(3, 1, {kOpaqueRed, 0xFF00FF00, 0}),
         2,
         1,
         {0xFFAA5500, 0x5500FF00}},
        {"two to three: the middle pixel straddles",
         pictureOf(2, 1, {kOpaqueRed, kOpaqueBlue}),
         3,
         1,
         {kOpaqueRed, 0xFF800080, kOpaqueBlue}},
        {"all transparent", pictureOf(2, 2, {0x00FF0000, 0x0000FF00, 0, 0x000000FF}), 1, 1, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scalePicture(c.picture, c.width, c.height).pixels, c.expected) << c.what;
}

TEST(PictureScaling, AnEvenPictureStaysEvenAtAnySize) {
    // Partial alpha makes the weighting and the division by alpha cancel exactly, or rounding
    // would shift the colour.
    const Argb colour = 0xC8336699;
    const RgbaImage picture(7, 5, colour);
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 2}, {7, 5}, {11, 13}, {256, 3}})
        EXPECT_EQ(scalePicture(picture, width, height), RgbaImage(width, height, colour))
            << width << "x" << height;
}

TEST(PictureScaling, SizesOfNoPixelAreRefused) {
    EXPECT_THROW(scalePicture(RgbaImage(2, 2), 0, 2), std::invalid_argument);
    EXPECT_THROW(scalePicture(RgbaImage(0, 0), 2, 2), std::invalid_argument);
}

TEST(PictureFitting, APictureIsCentredOnWholePixelsWithItsAspectKept) {
    EXPECT_EQ(fittedRect(4, 2, 8), Rect::sized(0, 2, 8, 4));
    // The width is 16 * 2 / 6 = 5 rounded down, and the 11 columns left over put 5 on the left.
    EXPECT_EQ(fittedRect(2, 6, 16), Rect::sized(5, 0, 5, 16));
    // The height would come to 0 and is held at 1, so a very flat picture still shows.
    EXPECT_EQ(fittedRect(1000, 1, 16), Rect::sized(0, 7, 16, 1));
    EXPECT_EQ(fittedRect(3, 3, 48), Rect::sized(0, 0, 48, 48));

    const RgbaImage fitted = fitPicture(RgbaImage(4, 2, kOpaqueRed), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(fitted.pixel(x, y), y >= 2 && y < 6 ? kOpaqueRed : 0) << x << "," << y;
}

TEST(PictureFitting, APointLandsOnThePixelUnderItsCorner) {
    EXPECT_EQ(fittedPoint({0, 0}, 64, 64, 16), (Point{0, 0}));
    EXPECT_EQ(fittedPoint({63, 63}, 64, 64, 16), (Point{15, 15}));
    EXPECT_EQ(fittedPoint({10, 21}, 32, 32, 96), (Point{30, 63}));
    // The picture fills 20x10 from row 5, so y is 1 * 2 + 5 = 7.
    EXPECT_EQ(fittedPoint({5, 1}, 10, 5, 20), (Point{10, 7}));
    EXPECT_EQ(fittedPoint({7, 7}, 32, 32, 48), (Point{10, 10}));
    // Points outside the picture are clamped to its edge pixels.
    EXPECT_EQ(fittedPoint({500, -3}, 32, 32, 32), (Point{31, 0}));
}

}  // namespace
}  // namespace kelvo::raster
