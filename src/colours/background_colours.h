#pragma once

#include <array>

#include "raster/colour.h"
#include "raster/translation.h"

namespace kelvo::colours {

struct BackgroundColour {
    const char* name;  // the list's item text, which is never drawn but read out
    raster::Colour value;
};

// The eight background colours of the frame's list, by item index. Each name begins with
// the letter that picks its item by typing; the list shows it in the user's language.
inline constexpr std::array<BackgroundColour, 8> kBackgroundColours{{
    {QT_TRANSLATE_NOOP("Colours", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("Colours", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("Colours", "Green"), 0x00FF00},
    {QT_TRANSLATE_NOOP("Colours", "Cyan"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("Colours", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("Colours", "Magenta"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("Colours", "White"), 0xFFFFFF},
    {QT_TRANSLATE_NOOP("Colours", "Silver"), 0xC0C0C0},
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
