#pragma once

#include "raster/geometry.h"

namespace kelvo::canvas {

// The end of a line from `start` towards the cell `down` with Shift held: horizontal,
// vertical or diagonal, whichever the slope is nearest, by the thresholds 0.4142 and 2.41.
// A diagonal keeps the column of `down` when its row is greater than its column, else its row.
raster::Point constrainedEnd(raster::Point start, raster::Point down);

}  // namespace kelvo::canvas
