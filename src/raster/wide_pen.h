#pragma once

#include <vector>

#include "raster/geometry.h"

namespace kelvo::raster {

// A run of pixels on one row: left <= x < right.
struct RowSpan {
    int y = 0;
    int left = 0;
    int right = 0;
    friend bool operator==(RowSpan, RowSpan) = default;
};

// Appends, top row first, the runs that a round pen of `width` covers along the segment
// (the geometry of forEachWidePixel), keeping only what lies inside `clip`.
void appendWideSpans(Point from, Point to, int width, Rect clip, std::vector<RowSpan>& out);

}  // namespace kelvo::raster
