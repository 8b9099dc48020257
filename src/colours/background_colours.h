#pragma once

#include <array>

#include "raster/colour.h"

namespace kelvo::colours {

struct BackgroundColour {
    const char* itemText;
    raster::Colour value;
};

// The eight background colours of the frame's list, by item index.
inline constexpr std::array<BackgroundColour, 8> kBackgroundColours{{
    {"R", 0x0000FF},
    {"Y", 0x00FFFF},
    {"G", 0x00FF00},
    {"C", 0xFFFF00},
    {"B", 0xFF0000},
    {"M", 0xFF00FF},
    {"W", 0xFFFFFF},
    {"S", 0xC0C0C0},
}};
inline constexpr int kWhiteBackgroundItem = 6;

}  // namespace kelvo::colours
