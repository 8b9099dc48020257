#pragma once

#include <string>

#include "raster/geometry.h"
#include "raster/translation.h"

namespace kelvo::canvas {

// The view's hint while a line or a rectangle is dragged: "|From(x,y)", then with its end.
inline std::string fromHint(raster::Point start) {
    return raster::fillIn(raster::translate("Tools", "|From(%1,%2)"),
                          {std::to_string(start.x), std::to_string(start.y)});
}

inline std::string fromToHint(raster::Point start, raster::Point end) {
    return fromHint(start) + raster::fillIn(raster::translate("Tools", " To(%1,%2)"),
                                            {std::to_string(end.x), std::to_string(end.y)});
}

}  // namespace kelvo::canvas
