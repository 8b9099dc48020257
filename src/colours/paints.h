#pragma once

#include "raster/colour.h"

namespace kelvo::colours {

// The two mouse buttons' paints of one document: each is its colour or transparent.
struct Paints {
    raster::Colour leftColor = raster::kBlack;
    raster::Colour rightColor = raster::kWhite;
    bool leftIsBack = false;
    bool rightIsBack = true;
    friend bool operator==(const Paints&, const Paints&) = default;
};

// What a paint writes: into the colour bitmap, into the mask (black opaque, white
// transparent) and into the view.
struct PaintValues {
    raster::Colour colour;
    raster::Colour mask;
    raster::Colour view;
};

PaintValues paintValues(raster::Colour colour, bool isBack, raster::Colour backColor);
PaintValues leftPaint(const Paints& paints, raster::Colour backColor);
PaintValues rightPaint(const Paints& paints, raster::Colour backColor);

}  // namespace kelvo::colours
