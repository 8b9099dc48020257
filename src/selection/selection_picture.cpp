#include "selection/selection_picture.h"

#include <algorithm>

#include "raster/blit.h"

namespace kelvo::selection {

namespace {

// Black lines on every cell's first column and row, each `length` pixels long from 0.
void drawCellLines(raster::Bitmap& picture, int zoom, int columnLength, int rowLength) {
    for (int x = 0; x < picture.width(); x += zoom)
        picture.fill({x, 0, x + 1, columnLength}, raster::kBlack);
    for (int y = 0; y < picture.height(); y += zoom)
        picture.fill({0, y, rowLength, y + 1}, raster::kBlack);
}

void drawGrid(raster::Bitmap& picture, int zoom, int viewSize, SelectionGrid grid) {
    const int w = picture.width(), h = picture.height();
    if (grid == SelectionGrid::View)
        drawCellLines(picture, zoom, std::min(h, viewSize - 1), std::min(w, viewSize - 1));
    else
        drawCellLines(picture, zoom, h - 1, w - 1);
}

}  // namespace

raster::Bitmap composeSelectionPicture(const raster::Bitmap& view,
                                       const FloatingSelection& selection,
                                       const document::Format& format, SelectionGrid grid) {
    const int zoom = format.zoom;
    const raster::Rect place =
        raster::Rect::sized(selection.selX * zoom, selection.selY * zoom, selection.width() * zoom,
                            selection.height() * zoom);
    raster::Bitmap picture(place.width(), place.height(), 24);
    raster::blit(picture, picture.bounds(), view, place, raster::Rop::Copy);
    raster::stretch(picture, selection.mask, raster::Rop::And);
    raster::stretch(picture, selection.colour, raster::Rop::Or);
    if (!picture.bounds().empty())
        drawGrid(picture, zoom, format.viewSize, grid);
    return picture;
}

raster::Bitmap previewWithSelection(const document::Document& doc,
                                    const FloatingSelection& selection, raster::Colour back) {
    const int size = doc.format.imageSize;
    raster::Bitmap preview(size, size, 24);
    preview.fill(back);
    raster::blit(preview, {0, 0}, doc.picMask.bitmap(), raster::Rop::And);
    raster::blit(preview, {0, 0}, doc.picToUse.bitmap(), raster::Rop::Or);
    const raster::Point at{selection.selX, selection.selY};
    raster::blit(preview, at, selection.mask, raster::Rop::And);
    raster::blit(preview, at, selection.colour, raster::Rop::Or);
    return preview;
}

}  // namespace kelvo::selection
