#pragma once

#include <cstdint>
#include <vector>

#include "raster/colour.h"

namespace kelvo::raster {

// 0xAARRGGBB with straight (not premultiplied) alpha: the word order of Qt's ARGB32 images
// and of a 32-bit bitmap's pixels read as little-endian words.
using Argb = std::uint32_t;

constexpr Argb argb(Colour c, std::uint8_t alpha) {
    return Argb(alpha) << 24 | (screenWord(c) & 0x00FFFFFFu);
}
constexpr std::uint8_t alphaOf(Argb p) {
    return std::uint8_t(p >> 24);
}
// The colour of a pixel, its alpha left out.
constexpr Colour colourOfArgb(Argb p) {
    return colourOf(p);
}

// A picture of any size with 8 bits of alpha per pixel, rows from the top, no padding.
struct RgbaImage {
    RgbaImage() = default;
    RgbaImage(int w, int h, Argb fill = 0)
        : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}

    Argb pixel(int x, int y) const { return pixels[offset(x, y)]; }
    void setPixel(int x, int y, Argb p) { pixels[offset(x, y)] = p; }
    std::size_t offset(int x, int y) const {
        return std::size_t(y) * std::size_t(width) + std::size_t(x);
    }
    friend bool operator==(const RgbaImage&, const RgbaImage&) = default;

    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;
};

}  // namespace kelvo::raster
