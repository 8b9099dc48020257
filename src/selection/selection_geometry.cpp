/*
 * Integer arithmetic for dragging and outlining selections, with no state of its own; zoom must
 * not be zero where snapToCell divides by it.
 */
#include "selection/selection_geometry.h"

#include <cstdlib>

namespace kelvo::selection {

int snapToCell(int position, int zoom) {
    return position - position % zoom;
}

raster::Point squareEnd(raster::Point start, raster::Point down) {
    const int dx = std::abs(start.x - down.x);
    const int dy = std::abs(start.y - down.y);
    // From (2, 2) to (5, 9), dx 3 is the shorter, so y becomes 2 + 3 and the square ends at (5,
    // 5).
    if (dx < dy)
        return {down.x, start.y > down.y ? start.y - dx : start.y + dx};
    return {start.x > down.x ? start.x - dy : start.x + dy, down.y};
}

std::array<raster::Point, 5> bandOutline(raster::Point start, raster::Point end, int zoom) {
    const auto centre = [zoom](int cell) { return cell * zoom + zoom / 2; };
    const int x0 = centre(start.x), y0 = centre(start.y);
    const int x1 = centre(end.x), y1 = centre(end.y);
    return {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}};
}

std::array<raster::Point, 5> borderOutline(int width, int height) {
    const int right = width - 1, bottom = height - 1;
    return {{{0, 0}, {0, bottom}, {right, bottom}, {right, 0}, {0, 0}}};
}

}  // namespace kelvo::selection
