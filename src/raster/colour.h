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

}  // namespace kelvo::raster
