#pragma once

#include <functional>
#include <vector>

#include "raster/geometry.h"

namespace kelvo::raster {

// The pixels of a one-pixel Bresenham line from `from` up to, but not including, `to`.
// A line of length zero has no pixels.
std::vector<Point> thinLinePixels(Point from, Point to);

// The pixels that a round pen of `width` (> 1) covers along the segment from `from` to
// `to`, both ends included with round caps: those whose centre lies within width/2 of the
// segment. The pen is centred on the pixel centre for odd widths and on the pixel's
// top-left corner for even ones, so a dot is `width` pixels across and a dot of width
// Zoom at v*Zoom + Zoom/2 is a disc that stays inside the cell v. Each pixel once, row by row.
void forEachWidePixel(Point from, Point to, int width, const std::function<void(Point)>& visit);

}  // namespace kelvo::raster
