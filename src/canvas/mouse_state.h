#pragma once

#include "colours/mouse_button.h"

namespace kelvo::canvas {

using colours::MouseButton;

// The mouse on a document's view: cells are image columns and rows.
struct MouseState {
    int downX = 0;  // cell under the mouse at the last press or move
    int downY = 0;
    bool leftDown = false;
    bool rightDown = false;
    bool located = false;  // the mouse has been over the view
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
