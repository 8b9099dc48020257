#pragma once

#include "colours/mouse_button.h"
#include "raster/colour.h"
#include "raster/rgba_image.h"

namespace kelvo::colours {

// The two mouse buttons' paints of one document: each is its colour or transparent. On
// images of 32 bits a colour also has its alpha (opaque on the others).
struct Paints {
    raster::Colour leftColor = raster::kBlack;
    raster::Colour rightColor = raster::kWhite;
    bool leftIsBack = false;
    bool rightIsBack = true;
    std::uint8_t leftAlpha = 0xFF;
    std::uint8_t rightAlpha = 0xFF;
    friend bool operator==(const Paints&, const Paints&) = default;
};

// What a paint writes: into the colour bitmap, into the mask (black opaque, white
// transparent) and into the view (its colour over the background); on images of 32 bits
// `alpha` with the colour, 0 for transparent.
struct PaintValues {
    raster::Colour colour;
    raster::Colour mask;
    raster::Colour view;
    std::uint8_t alpha = 0xFF;
};

PaintValues paintValues(raster::Colour colour, bool isBack, raster::Colour backColor,
                        std::uint8_t alpha = 0xFF);
PaintValues leftPaint(const Paints& paints, raster::Colour backColor);
PaintValues rightPaint(const Paints& paints, raster::Colour backColor);

// The paint of `button` (left or right) as a colour dialog starts from: transparent is alpha 0.
raster::Argb paintArgb(const Paints& paints, MouseButton button);
// A colour chosen for `button`'s paint; alpha 0 is the transparent paint.
void choosePaint(Paints& paints, MouseButton button, raster::Argb chosen);

}  // namespace kelvo::colours
