#pragma once

#include <array>

#include "raster/geometry.h"

namespace kelvo::selection {

// A dragged view position snapped to its cell's edge, truncating toward zero as the cell
// arithmetic does: with zoom 10, -7 gives 0 and -13 gives -10.
int snapToCell(int position, int zoom);

// The end of a rectangle from `start` with Shift held: a square whose side is the shorter
// of the two distances to `down`, laid off toward it.
raster::Point squareEnd(raster::Point start, raster::Point down);

// The rubber-band outline from `start` to `end`: one closed figure through the centres of
// the rectangle's four corner cells, in view pixels.
std::array<raster::Point, 5> bandOutline(raster::Point start, raster::Point end, int zoom);

// The blinking border of a width x height picture, along its outermost pixels.
std::array<raster::Point, 5> borderOutline(int width, int height);

}  // namespace kelvo::selection
