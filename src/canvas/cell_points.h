#pragma once

#include "canvas/mouse_state.h"
#include "raster/geometry.h"

namespace kelvo::canvas {

inline raster::Point downCell(const MouseState& mouse) {
    return {mouse.downX, mouse.downY};
}

// Where a cell's feedback is centred in the view.
inline raster::Point viewCentre(raster::Point cell, int zoom) {
    return {cellCentre(cell.x, zoom), cellCentre(cell.y, zoom)};
}

}  // namespace kelvo::canvas
