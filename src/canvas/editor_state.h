#pragma once

#include <cstdint>
#include <string>

#include "raster/colour.h"

namespace kelvo::canvas {

enum class ToolId : std::uint8_t {
    Select = 0,
    Text = 1,
    Line = 2,
    Pencil = 3,
    Filler = 4,  // its button stays disabled
    ColourPicker = 5,
    HotSpot = 6,
};

// The editor-wide state the frame owns and every document's tools read.
struct EditorState {
    int textX = 0;
    int textY = 0;
    bool textActive = false;
    ToolId tool = ToolId::Pencil;
    raster::Colour backColor = raster::kWhite;
};

}  // namespace kelvo::canvas
