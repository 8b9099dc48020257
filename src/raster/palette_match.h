#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "raster/colour.h"

namespace kelvo::raster {

// The entry that stores `c`: an exact match first (lowest index), else the smallest squared
// RGB distance (lowest index on ties). Index 0 for an empty palette.
std::uint8_t nearestEntry(const std::vector<Colour>& palette, Colour c);

// Remembers the nearest entries found for one palette, so that storing many results of a
// combination searches the palette once per distinct colour rather than once per pixel.
class NearestCache {
  public:
    explicit NearestCache(const std::vector<Colour>& palette) : palette_(palette) {
        keys_.fill(kInvalidColour);
    }

    std::uint8_t operator()(Colour c) {
        c &= kWhite;
        const std::size_t slot = (c * 2654435761u) >> (32 - kSlotBits) & (kSlots - 1);
        if (keys_[slot] != c) {
            keys_[slot] = c;
            values_[slot] = nearestEntry(palette_, c);
        }
        return values_[slot];
    }

  private:
    static constexpr int kSlotBits = 10;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

    const std::vector<Colour>& palette_;
    std::array<Colour, kSlots> keys_;
    std::array<std::uint8_t, kSlots> values_{};
};

}  // namespace kelvo::raster
