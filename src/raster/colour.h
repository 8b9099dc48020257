#pragma once

#include <cstdint>

namespace kelvo::raster {

// 0x00BBGGRR: red in the lowest byte, then green, then blue; the top byte is 0.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
// What a pixel read outside a bitmap returns.
inline constexpr Colour kInvalidColour = 0xFFFFFFFF;

constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Colour(r) | (Colour(g) << 8) | (Colour(b) << 16);
}
constexpr std::uint8_t redOf(Colour c) {
    return std::uint8_t(c & 0xFF);
}
constexpr std::uint8_t greenOf(Colour c) {
    return std::uint8_t((c >> 8) & 0xFF);
}
constexpr std::uint8_t blueOf(Colour c) {
    return std::uint8_t((c >> 16) & 0xFF);
}

// What a 32-bit bitmap stores for an opaque colour: 0xFFRRGGBB, the order that screens and
// Qt's RGB32 images take, so such a bitmap is shown without a conversion.
using ScreenWord = std::uint32_t;
inline constexpr ScreenWord kOpaque = 0xFF000000;

constexpr ScreenWord screenWord(Colour c) {
    return kOpaque | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr Colour colourOf(ScreenWord w) {
    return ((w & 0xFFu) << 16) | (w & 0xFF00u) | ((w >> 16) & 0xFFu);
}

}  // namespace kelvo::raster
