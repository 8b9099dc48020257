/*
 * Makes cursor images from a fixed formula and works out premultiplied pixels apart from the code
 * under test, so that tests can compare the two.
 */
#include "xcursor_test_support.h"

namespace kelvo::test_support {

document::CursorImage patternedImage(int size, int x, int y) {
    document::CursorImage image{raster::RgbaImage(size, size), x, y};
    for (int i = 0; i < size * size; ++i) {
        const int band = i % 5;
        const auto alpha = std::uint32_t(band == 0 ? 0 : band == 1 ? 255 : std::uint8_t(i * 31));
        // Besides band 0, the product can wrap to 0, as at i = 512. Such pixels get no colour,
        // because premultiplying would lose it.
        if (alpha == 0)
            continue;
        image.picture.pixels[std::size_t(i)] =
            alpha << 24 | std::uint32_t(std::uint8_t(i * 7 + size)) << 16 |
            std::uint32_t(std::uint8_t(i * 13)) << 8 | std::uint8_t(255 - i);
    }
    return image;
}

std::uint32_t premultipliedArgb(raster::Argb pixel) {
    const std::uint32_t a = raster::alphaOf(pixel);
    // Adding 127 before dividing by 255 rounds to the nearest value.
    const auto scaled = [&](int shift) { return ((pixel >> shift & 0xFF) * a + 127) / 255; };
    return a << 24 | scaled(16) << 16 | scaled(8) << 8 | scaled(0);
}

}  // namespace kelvo::test_support
