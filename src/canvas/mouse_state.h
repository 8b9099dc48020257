#pragma once

#include "colours/mouse_button.h"

namespace kelvo::canvas {

using colours::MouseButton;

// A document's drag state on its view: cells are image columns and rows.
struct MouseState {
    int downX = 0;  // cell under the mouse at the last press or move
    int downY = 0;
    int startX = 0;  // where the current line or rectangle began
    int startY = 0;
    int endX = 0;  // its end as last computed, after the Shift constraint
    int endY = 0;
    bool leftDown = false;
    bool rightDown = false;
    bool bandShown = false;  // a line's rubber band is on the view and must be removed first
};

// The cell of a view position: division truncating toward zero.
inline int cellOf(int viewCoordinate, int zoom) {
    return viewCoordinate / zoom;
}
// The view position of a cell's centre.
inline int cellCentre(int cell, int zoom) {
    return cell * zoom + zoom / 2;
}

}  // namespace kelvo::canvas
