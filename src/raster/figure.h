#pragma once

#include <span>
#include <vector>

#include "raster/wide_pen.h"

namespace kelvo::raster {

// The pixels of a polyline drawn as one figure with a pen of `width`, inside `clip`: the
// union of its segments, as runs sorted by row and column that neither overlap nor touch.
std::vector<RowSpan> figureSpans(std::span<const Point> points, int width, Rect clip);

}  // namespace kelvo::raster
