#pragma once

#include "canvas/mouse_state.h"
#include "raster/geometry.h"

namespace kelvo::canvas {

inline raster::Point downCell(const MouseState& mouse) {
    return {mouse.downX, mouse.downY};
}
inline raster::Point startCell(const MouseState& mouse) {
    return {mouse.startX, mouse.startY};
}
inline raster::Point endCell(const MouseState& mouse) {
    return {mouse.endX, mouse.endY};
}

// Where a cell's feedback is centred in the view.
inline raster::Point viewCentre(raster::Point cell, int zoom) {
    return {cellCentre(cell.x, zoom), cellCentre(cell.y, zoom)};
}

}  // namespace kelvo::canvas
