#pragma once

#include <array>

#include "raster/colour.h"

namespace kelvo::colours {

struct BackgroundColour {
    const char* name;  // the list's item text, which is never drawn but read out
    raster::Colour value;
};

// The eight background colours of the frame's list, by item index. Each name begins with
// the letter that picks its item by typing.
inline constexpr std::array<BackgroundColour, 8> kBackgroundColours{{
    {"Red", 0x0000FF},
    {"Yellow", 0x00FFFF},
    {"Green", 0x00FF00},
    {"Cyan", 0xFFFF00},
    {"Blue", 0xFF0000},
    {"Magenta", 0xFF00FF},
    {"White", 0xFFFFFF},
    {"Silver", 0xC0C0C0},
}};
inline constexpr int kWhiteBackgroundItem = 6;

// The name of a background colour, empty for a colour not in the list.
constexpr const char* backgroundName(raster::Colour colour) {
    for (const BackgroundColour& known : kBackgroundColours)
        if (known.value == colour)
            return known.name;
    return "";
}

}  // namespace kelvo::colours
