#include "canvas/composition.h"

#include "raster/blit.h"

namespace kelvo::canvas {

namespace {

void overlayText(raster::Bitmap& target, const TextOverlay& text) {
    raster::stretch(target, text.shape, raster::Rop::And);
    raster::stretch(target, text.colour, raster::Rop::Or);
}

}  // namespace

void compose(raster::Bitmap& target, const document::Document& doc, raster::Colour back,
             const TextOverlay* text) {
    target.fill(back);
    raster::stretch(target, doc.picMask.bitmap(), raster::Rop::And);
    raster::stretch(target, doc.picToUse.bitmap(), raster::Rop::Or);
    if (text)
        overlayText(target, *text);
}

void drawGrid(raster::Canvas& view, int imageSize, int zoom) {
    const raster::Pen saved = view.pen();
    const raster::Point savedPoint = view.currentPoint();
    view.pen().mode = raster::PenMode::Black;
    view.pen().width = 1;
    const int last = imageSize * zoom - 1;
    for (int i = 0; i < imageSize; ++i) {
        view.moveTo({i * zoom, 0});
        view.lineTo({i * zoom, last});
    }
    for (int i = 0; i < imageSize; ++i) {
        view.moveTo({0, i * zoom});
        view.lineTo({last, i * zoom});
    }
    view.pen() = saved;
    view.moveTo(savedPoint);
}

}  // namespace kelvo::canvas
