#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "raster/bitmap.h"

namespace kelvo::raster::test {

// A palette of `count` distinct colours, black and white among them so that one-bit
// reductions see both.
inline std::vector<Colour> samplePalette(std::size_t count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<Colour> palette = {kBlack, kWhite};
    while (palette.size() < count) {
        const Colour c = Colour(random()) & kWhite;
        if (std::find(palette.begin(), palette.end(), c) == palette.end())
            palette.push_back(c);
    }
    palette.resize(count);
    return palette;
}

// A bitmap of noise at any depth, its palette full; a quarter of the 24-bit pixels are
// white or black so that one-bit destinations see both bits.
inline Bitmap sampleBitmap(int width, int height, int bitCount, std::uint32_t seed) {
    const std::size_t entries = bitCount <= 8 ? std::size_t{1} << bitCount : 0;
    Bitmap b(width, height, bitCount,
             entries ? samplePalette(entries, seed) : std::vector<Colour>{});
    std::mt19937 random(seed + 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto r = std::uint32_t(random());
            if (b.isPalette())
                b.setIndex(x, y, std::uint8_t(r % entries));
            else
                b.setPixel(x, y, r % 8 == 0 ? kWhite : r % 8 == 1 ? kBlack : Colour(r >> 8));
        }
    }
    return b;
}

}  // namespace kelvo::raster::test
