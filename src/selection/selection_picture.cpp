#include "selection/selection_picture.h"

#include <algorithm>
#include <cstring>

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
    return raster::screenWord(view.pixel(x, y));
}

// The selection's words for one row of cells, stretched to the picture's columns from
// `left`: what every pixel row of those cells combines with the view.
struct StretchedCells {
    std::vector<ScreenWord> keep;
    std::vector<ScreenWord> add;
    int cellRow = -1;
    // Every cell of the row is transparent black: the view shows through unchanged.
    bool clear = false;

    void stretch(const SelectionCells& cells, int row, int left, int right, int zoom) {
        keep.resize(std::size_t(right - left));
        add.resize(keep.size());
        const std::size_t first = std::size_t(row) * std::size_t(cells.width);
        clear = true;
        for (int x = left; x < right;) {
            const int cell = x / zoom;
            const int end = std::min(right, (cell + 1) * zoom);
            const std::size_t from = std::size_t(x - left), count = std::size_t(end - x);
            raster::fillColours(keep.data() + from, count, cells.keep[first + std::size_t(cell)]);
            raster::fillColours(add.data() + from, count, cells.add[first + std::size_t(cell)]);
            clear = clear && cells.keep[first + std::size_t(cell)] == kKeepView &&
                    cells.add[first + std::size_t(cell)] == kBlackWord;
            x = end;
        }
        cellRow = row;
    }
};

// One row of the picture, `n` pixels: the view's words under its pixels `from` to `to`
// are `inside`, from its first; the view counts as black beside them.
void composeRow(ScreenWord* row, std::size_t n, const StretchedCells& cells,
                const ScreenWord* inside, std::size_t from, std::size_t to) {
    const ScreenWord* keep = cells.keep.data();
    const ScreenWord* add = cells.add.data();
    if (cells.clear && from == 0 && to == n) {
        std::memcpy(row, inside, n * sizeof(ScreenWord));
        return;
    }
    for (std::size_t i = 0; i < from; ++i) row[i] = (kBlackWord & keep[i]) | add[i];
    for (std::size_t i = from; i < to; ++i) row[i] = (inside[i - from] & keep[i]) | add[i];
    for (std::size_t i = to; i < n; ++i) row[i] = (kBlackWord & keep[i]) | add[i];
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
    const auto n = std::size_t(area.width());
    // The picture's columns from area.left lie over the view's from viewX.
    const int viewX = place.x + area.left;
    const auto from = std::size_t(std::clamp(-viewX, 0, area.width()));
    const auto to = std::size_t(std::clamp(view.width() - viewX, 0, area.width()));
    StretchedCells stretched;
    std::vector<ScreenWord> converted;
    for (int y = area.top; y < area.bottom; ++y) {
        if (y / zoom != stretched.cellRow)
            stretched.stretch(cells, y / zoom, area.left, area.right, zoom);
        ScreenWord* row = picture.colours().data() + std::size_t(y) * std::size_t(picture.width());
        const int viewY = place.y + y;
        if (viewY < 0 || viewY >= view.height() || from >= to) {
            composeRow(row + area.left, n, stretched, nullptr, 0, 0);
        } else if (view.isScreen()) {
            const ScreenWord* viewRow =
                view.colours().data() + std::size_t(viewY) * std::size_t(view.width());
            composeRow(row + area.left, n, stretched, viewRow + (viewX + int(from)), from, to);
        } else {
            converted.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                converted[i] = viewWord(view, viewX + int(i), viewY);
            composeRow(row + area.left, n, stretched, converted.data(), 0, n);
        }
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

}  // namespace kelvo::selection
