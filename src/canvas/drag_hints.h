#pragma once

#include <string>

#include "raster/geometry.h"

namespace kelvo::canvas {

// The view's hint while a line or a rectangle is dragged: "|From(x,y)", then with its end.
inline std::string fromHint(raster::Point start) {
    return "|From(" + std::to_string(start.x) + "," + std::to_string(start.y) + ")";
}

inline std::string fromToHint(raster::Point start, raster::Point end) {
    return fromHint(start) + " To(" + std::to_string(end.x) + "," + std::to_string(end.y) + ")";
}

}  // namespace kelvo::canvas
