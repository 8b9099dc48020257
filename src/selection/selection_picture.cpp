#include "selection/selection_picture.h"

#include <algorithm>

#include "raster/blit.h"
#include "raster/row_ops.h"

namespace kelvo::selection {

namespace {

using raster::ScreenWord;

constexpr ScreenWord kKeepView = 0xFFFFFFFF;
constexpr ScreenWord kBlackWord = raster::screenWord(raster::kBlack);

// Black lines on the first column and row of the cells that start before `end`: the
// columns `columnLength` long, the rows `rowLength` long, each from 0.
struct GridLines {
    raster::Point end;
    int columnLength = 0;
    int rowLength = 0;
};

// A new selection carries the view's own lines, of which there are only as many as the
// image has cells; a drag step's lines cover the picture and stop short of its far edges.
GridLines gridLines(int w, int h, int viewSize, SelectionGrid grid) {
    if (grid == SelectionGrid::View)
        return {{std::min(w, viewSize), std::min(h, viewSize)},
                std::min(h, viewSize - 1),
                std::min(w, viewSize - 1)};
    return {{w, h}, h - 1, w - 1};
}

ScreenWord viewWord(const raster::Bitmap& view, int x, int y) {
    if (!view.contains(x, y))
        return kBlackWord;
    if (view.isScreen())
        return view.colours()[std::size_t(y) * std::size_t(view.width()) + std::size_t(x)];
    return raster::screenWord(view.pixel(x, y));
}

// Row `y` of the picture from `left` to `right`: one run per cell, the view read only
// under cells that let it through.
void composeRow(ScreenWord* row, int y, int left, int right, const raster::Bitmap& view,
                const SelectionCells& cells, raster::Point place, int zoom) {
    const std::size_t cellRow = std::size_t(y / zoom) * std::size_t(cells.width);
    const ScreenWord* keep = cells.keep.data() + cellRow;
    const ScreenWord* add = cells.add.data() + cellRow;
    for (int x = left; x < right;) {
        const int cell = x / zoom;
        const int end = std::min(right, (cell + 1) * zoom);
        if (keep[cell] == raster::kOpaque) {
            raster::fillColours(row + x, std::size_t(end - x), add[cell]);
        } else {
            for (int px = x; px < end; ++px)
                row[px] = (viewWord(view, place.x + px, place.y + y) & keep[cell]) | add[cell];
        }
        x = end;
    }
}

void drawGridRow(ScreenWord* row, int y, int left, int right, const GridLines& lines, int zoom) {
    if (y % zoom == 0 && y < lines.end.y && left < std::min(right, lines.rowLength))
        raster::fillColours(row + left, std::size_t(std::min(right, lines.rowLength) - left),
                            kBlackWord);
    if (y >= lines.columnLength)
        return;
    const int last = std::min(right, lines.end.x);
    for (int x = (left + zoom - 1) / zoom * zoom; x < last; x += zoom) row[x] = kBlackWord;
}

}  // namespace

SelectionCells selectionCells(const FloatingSelection& selection) {
    SelectionCells cells;
    cells.width = selection.width();
    cells.height = selection.height();
    const std::size_t count = std::size_t(cells.width) * std::size_t(cells.height);
    cells.keep.reserve(count);
    cells.add.reserve(count);
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            const bool through = selection.mask.pixel(x, y) == raster::kWhite;
            cells.keep.push_back(through ? kKeepView : raster::kOpaque);
            cells.add.push_back(raster::screenWord(selection.colour.pixel(x, y)));
            cells.opaque = cells.opaque && !through;
        }
    }
    return cells;
}

void composeSelectionArea(raster::Bitmap& picture, raster::Rect area, const raster::Bitmap& view,
                          const SelectionCells& cells, raster::Point place,
                          const document::Format& format, SelectionGrid grid) {
    area = area.intersected(picture.bounds());
    if (area.empty())
        return;
    const int zoom = format.zoom;
    const GridLines lines = gridLines(picture.width(), picture.height(), format.viewSize, grid);
    for (int y = area.top; y < area.bottom; ++y) {
        ScreenWord* row = picture.colours().data() + std::size_t(y) * std::size_t(picture.width());
        composeRow(row, y, area.left, area.right, view, cells, place, zoom);
        drawGridRow(row, y, area.left, area.right, lines, zoom);
    }
}

raster::Bitmap composeSelectionPicture(const raster::Bitmap& view,
                                       const FloatingSelection& selection,
                                       const document::Format& format, SelectionGrid grid) {
    const int zoom = format.zoom;
    raster::Bitmap picture(selection.width() * zoom, selection.height() * zoom, 32);
    composeSelectionArea(picture, picture.bounds(), view, selectionCells(selection),
                         {selection.selX * zoom, selection.selY * zoom}, format, grid);
    return picture;
}

std::array<raster::Rect, 4> outlineBands(int width, int height) {
    const int band = std::min(2, std::min(width, height));
    return {{{0, 0, width, band},
             {0, height - band, width, height},
             {0, band, band, height - band},
             {width - band, band, width, height - band}}};
}

void drawOutline(raster::Bitmap& picture, raster::Colour colour) {
    for (const raster::Rect band : outlineBands(picture.width(), picture.height()))
        picture.fill(band, colour);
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
