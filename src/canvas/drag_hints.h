#pragma once

#include <string>

#include "canvas/mouse_state.h"

namespace kelvo::canvas {

// The view's hint while a line or a rectangle is dragged: "|From(x,y)", then with its end.
inline std::string fromHint(const MouseState& mouse) {
    return "|From(" + std::to_string(mouse.startX) + "," + std::to_string(mouse.startY) + ")";
}

inline std::string fromToHint(const MouseState& mouse) {
    return fromHint(mouse) + " To(" + std::to_string(mouse.endX) + "," +
           std::to_string(mouse.endY) + ")";
}

}  // namespace kelvo::canvas
