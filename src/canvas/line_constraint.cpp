/*
 * Snaps a line's end to horizontal, diagonal or vertical by comparing its absolute slope with two
 * thresholds.
 */
#include "canvas/line_constraint.h"

#include <cstdlib>

namespace kelvo::canvas {

namespace {

constexpr double kVerticalRatio = 99.99;  // stands for an infinite slope
constexpr double kDiagonalFrom = 0.4142;
constexpr double kDiagonalTo = 2.41;

// A dX of 0 would divide by zero, so it gets a ratio above both thresholds; an end on the start
// cell thus counts as vertical and returns the start.
double slopeRatio(int dX, int dY) {
    if (dX == 0)
        return kVerticalRatio;
    return std::abs(double(dY) / double(dX));
}

// `length` cells from `from` in the direction of `delta`.
int along(int from, int delta, int length) {
    return delta > 0 ? from + length : from - length;
}

// From (2,2) towards (5,7), row 7 exceeds column 5, so column 5 stays and the row moves by dX, 3,
// giving (5,5).
raster::Point diagonalEnd(raster::Point start, raster::Point down) {
    const int dX = down.x - start.x;
    const int dY = down.y - start.y;
    if (down.y > down.x)
        return {down.x, along(start.y, dY, std::abs(dX))};
    return {along(start.x, dX, std::abs(dY)), down.y};
}

}  // namespace

raster::Point constrainedEnd(raster::Point start, raster::Point down) {
    const double r = slopeRatio(down.x - start.x, down.y - start.y);
    if (r < kDiagonalFrom)
        return {down.x, start.y};
    if (r <= kDiagonalTo)
        return diagonalEnd(start, down);
    return {start.x, down.y};
}

}  // namespace kelvo::canvas
