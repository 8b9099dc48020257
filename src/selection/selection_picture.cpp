#include "selection/selection_picture.h"

#include <algorithm>

#include "raster/blit.h"

namespace kelvo::selection {

namespace {

// Black lines on the first column and row of the cells that start before `linesEnd`, each
// as long as given, from 0.
void drawCellLines(raster::Bitmap& picture, int zoom, raster::Point linesEnd, int columnLength,
                   int rowLength) {
    for (int x = 0; x < linesEnd.x; x += zoom)
        picture.fill({x, 0, x + 1, columnLength}, raster::kBlack);
    for (int y = 0; y < linesEnd.y; y += zoom)
        picture.fill({0, y, rowLength, y + 1}, raster::kBlack);
}

// A new selection carries the view's own lines, of which there are only as many as the
// image has cells; a drag step's lines cover the picture and stop short of its far edges.
void drawGrid(raster::Bitmap& picture, int zoom, int viewSize, SelectionGrid grid) {
    const int w = picture.width(), h = picture.height();
    if (grid == SelectionGrid::View)
        drawCellLines(picture, zoom, {std::min(w, viewSize), std::min(h, viewSize)},
                      std::min(h, viewSize - 1), std::min(w, viewSize - 1));
    else
        drawCellLines(picture, zoom, {w, h}, h - 1, w - 1);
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
