/*
 * Turns a button's stored paint into the values written to colour bitmap, mask and view, or into
 * one ARGB value, and stores a chosen ARGB value back. In both readings the transparent flag wins
 * over the stored colour and alpha.
 */
#include "colours/paints.h"

#include "raster/alpha_blend.h"

namespace kelvo::colours {

PaintValues paintValues(raster::Colour colour, bool isBack, raster::Colour backColor,
                        std::uint8_t alpha) {
    // A transparent pixel is black in the colour bitmap under a white mask bit, and the view shows
    // the plain background there.
    if (isBack)
        return {raster::kBlack, raster::kWhite, backColor, 0};
    return {colour, raster::kBlack, raster::blendOver(raster::argb(colour, alpha), backColor),
            alpha};
}

PaintValues leftPaint(const Paints& paints, raster::Colour backColor) {
    return paintValues(paints.leftColor, paints.leftIsBack, backColor, paints.leftAlpha);
}

PaintValues rightPaint(const Paints& paints, raster::Colour backColor) {
    return paintValues(paints.rightColor, paints.rightIsBack, backColor, paints.rightAlpha);
}

raster::Argb paintArgb(const Paints& paints, MouseButton button) {
    const bool left = button == MouseButton::Left;
    if (left ? paints.leftIsBack : paints.rightIsBack)
        return raster::argb(raster::kBlack, 0);
    return left ? raster::argb(paints.leftColor, paints.leftAlpha)
                : raster::argb(paints.rightColor, paints.rightAlpha);
}

// Alpha 0 sets the transparent flag and stores black with alpha 0xFF, so an opaque default waits
// behind the flag; paintArgb still reads it back as black with alpha 0.
void choosePaint(Paints& paints, MouseButton button, raster::Argb chosen) {
    const std::uint8_t alpha = raster::alphaOf(chosen);
    const raster::Colour colour = alpha == 0 ? raster::kBlack : raster::colourOfArgb(chosen);
    const bool left = button == MouseButton::Left;
    (left ? paints.leftColor : paints.rightColor) = colour;
    (left ? paints.leftAlpha : paints.rightAlpha) = alpha == 0 ? 0xFF : alpha;
    (left ? paints.leftIsBack : paints.rightIsBack) = alpha == 0;
}

}  // namespace kelvo::colours
