#include "xcursor_test_support.h"

namespace kelvo::test_support {

document::CursorImage patternedImage(int size, int x, int y) {
    document::CursorImage image{size, size, x, y, {}};
    image.rgba.resize(std::size_t(size * size) * 4);
    for (int i = 0; i < size * size; ++i) {
        std::uint8_t* px = &image.rgba[std::size_t(i) * 4];
        px[0] = std::uint8_t(i * 7 + size);
        px[1] = std::uint8_t(i * 13);
        px[2] = std::uint8_t(255 - i);
        const int band = i % 5;
        px[3] = band == 0 ? 0 : band == 1 ? 255 : std::uint8_t(i * 31);
        if (px[3] == 0)
            px[0] = px[1] = px[2] = 0;
    }
    return image;
}

std::uint32_t premultipliedArgb(const std::uint8_t* rgba) {
    const auto scaled = [&](int c) { return std::uint32_t((rgba[c] * rgba[3] + 127) / 255); };
    return std::uint32_t(rgba[3]) << 24 | scaled(0) << 16 | scaled(1) << 8 | scaled(2);
}

}  // namespace kelvo::test_support
