#include "colours/paints.h"

namespace kelvo::colours {

PaintValues paintValues(raster::Colour colour, bool isBack, raster::Colour backColor) {
    if (isBack)
        return {raster::kBlack, raster::kWhite, backColor};
    return {colour, raster::kBlack, colour};
}

PaintValues leftPaint(const Paints& paints, raster::Colour backColor) {
    return paintValues(paints.leftColor, paints.leftIsBack, backColor);
}

PaintValues rightPaint(const Paints& paints, raster::Colour backColor) {
    return paintValues(paints.rightColor, paints.rightIsBack, backColor);
}

}  // namespace kelvo::colours
