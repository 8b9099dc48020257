#include "selection/selection_picture.h"

#include <algorithm>

#include "raster/alpha_blend.h"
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

void combine(ScreenWord* __restrict row, const ScreenWord* __restrict view,
             const ScreenWord* __restrict keep, const ScreenWord* __restrict add, std::size_t n) {
    std::size_t i = 0;
    for (; i + raster::kRowBlock <= n; i += raster::kRowBlock)
        for (std::size_t k = i; k < i + raster::kRowBlock; ++k)
            row[k] = (view[k] & keep[k]) | add[k];
    for (; i < n; ++i) row[i] = (view[i] & keep[i]) | add[i];
}

void combineWithBlack(ScreenWord* row, const ScreenWord* keep, const ScreenWord* add,
                      std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) row[i] = (kBlackWord & keep[i]) | add[i];
}

// The view under one row of the picture, counted from the area's left: its words under the
// pixels `from` to `to` are `inside`, from its first; the view counts as black beside them.
struct RowView {
    const ScreenWord* inside = nullptr;
    std::size_t from = 0;
    std::size_t to = 0;

    ScreenWord at(std::size_t i) const {
        return i >= from && i < to ? inside[i - from] : kBlackWord;
    }
};

// Pixels `begin` to `end` of the row, combined with the stretched words of its cells.
void composeSpan(ScreenWord* row, const ScreenWord* keep, const ScreenWord* add,
                 const RowView& view, std::size_t begin, std::size_t end) {
    const std::size_t first = std::clamp(view.from, begin, end);
    const std::size_t last = std::clamp(view.to, first, end);
    combineWithBlack(row + begin, keep + begin, add + begin, first - begin);
    if (last > first)
        combine(row + first, view.inside + (first - view.from), keep + first, add + first,
                last - first);
    combineWithBlack(row + last, keep + last, add + last, end - last);
}

// One area of the picture composed row by row. The stretched words put a column line at
// every cell; where the grid has none, the cell's own words are combined instead.
class AreaComposition {
  public:
    AreaComposition(raster::Bitmap& picture, raster::Rect area, const raster::Bitmap& view,
                    const SelectionCells& cells, const StretchedCells& stretched,
                    raster::Point place, GridLines lines)
        : picture_(picture),
          area_(area),
          view_(view),
          cells_(cells),
          stretched_(stretched),
          place_(place),
          lines_(lines),
          zoom_(stretched.zoom),
          viewX_(place.x + area.left),
          from_(std::size_t(std::clamp(-viewX_, 0, area.width()))),
          to_(std::size_t(std::clamp(view.width() - viewX_, 0, area.width()))) {}

    // Row `y` of the picture, which lies in the cells' row `cellRow`; `gridRow` when the
    // row is a cell's first.
    void composeRow(int y, int cellRow, bool gridRow) {
        ScreenWord* row =
            picture_.colours().data() + std::size_t(y) * std::size_t(picture_.width()) + area_.left;
        // A grid row's line is black whatever lies under it; only the rest is composed.
        std::size_t begin = 0;
        if (gridRow && y < lines_.end.y) {
            begin = std::size_t(std::clamp(lines_.rowLength - area_.left, 0, area_.width()));
            raster::fillColours(row, begin, kBlackWord);
        }
        const RowView under = viewUnder(y);
        const std::size_t first =
            std::size_t(cellRow) * std::size_t(cells_.width) * std::size_t(zoom_) +
            std::size_t(area_.left);
        composeSpan(row, stretched_.keep.data() + first, stretched_.add.data() + first, under,
                    begin, std::size_t(area_.width()));
        const int lineless =
            std::max(y < lines_.columnLength ? lines_.end.x : 0, area_.left + int(begin));
        if (lineless < area_.right)
            composeLinelessColumns(row, under, cellRow, lineless);
    }

  private:
    RowView viewUnder(int y) {
        const int viewY = place_.y + y;
        if (viewY < 0 || viewY >= view_.height() || from_ >= to_)
            return {};
        if (view_.isScreen()) {
            const ScreenWord* viewRow =
                view_.colours().data() + std::size_t(viewY) * std::size_t(view_.width());
            return {viewRow + (viewX_ + int(from_)), from_, to_};
        }
        converted_.resize(std::size_t(area_.width()));
        for (std::size_t i = 0; i < converted_.size(); ++i)
            converted_[i] = viewWord(view_, viewX_ + int(i), viewY);
        return {converted_.data(), 0, converted_.size()};
    }

    // The first pixels of the cells from picture column `x` on, where the grid has no line.
    void composeLinelessColumns(ScreenWord* row, const RowView& under, int cellRow, int x) {
        const ScreenWord* keep =
            cells_.keep.data() + std::size_t(cellRow) * std::size_t(cells_.width);
        const ScreenWord* add =
            cells_.add.data() + std::size_t(cellRow) * std::size_t(cells_.width);
        for (int cell = (x + zoom_ - 1) / zoom_; cell * zoom_ < area_.right; ++cell) {
            const auto i = std::size_t(cell * zoom_ - area_.left);
            row[i] = (under.at(i) & keep[cell]) | add[cell];
        }
    }

    raster::Bitmap& picture_;
    const raster::Rect area_;
    const raster::Bitmap& view_;
    const SelectionCells& cells_;
    const StretchedCells& stretched_;
    const raster::Point place_;
    const GridLines lines_;
    const int zoom_;
    // The picture's columns from the area's left lie over the view's from viewX_.
    const int viewX_;
    const std::size_t from_, to_;
    std::vector<ScreenWord> converted_;
};

}  // namespace

SelectionCells selectionCells(const FloatingSelection& selection, raster::Colour back) {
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
            cells.add.push_back(raster::screenWord(raster::blendOver(
                selection.colour.argbPixel(x, y), through ? raster::kBlack : back)));
            cells.opaque = cells.opaque && !through;
        }
    }
    return cells;
}

StretchedCells stretchCells(const SelectionCells& cells, int zoom) {
    StretchedCells stretched;
    stretched.zoom = zoom;
    const std::size_t count = cells.keep.size() * std::size_t(zoom);
    stretched.keep.resize(count);
    stretched.add.resize(count);
    for (std::size_t cell = 0; cell < cells.keep.size(); ++cell) {
        const std::size_t first = cell * std::size_t(zoom);
        std::fill_n(stretched.keep.begin() + std::ptrdiff_t(first), zoom, cells.keep[cell]);
        std::fill_n(stretched.add.begin() + std::ptrdiff_t(first), zoom, cells.add[cell]);
        stretched.keep[first] = 0;
        stretched.add[first] = kBlackWord;
    }
    return stretched;
}

void composeSelectionArea(raster::Bitmap& picture, raster::Rect area, const raster::Bitmap& view,
                          const SelectionCells& cells, raster::Point place,
                          const document::Format& format, SelectionGrid grid) {
    area = area.intersected(picture.bounds());
    if (area.empty())
        return;
    const int zoom = format.zoom;
    StretchedCells once;
    const StretchedCells& stretched =
        cells.stretched.zoom == zoom ? cells.stretched : (once = stretchCells(cells, zoom));
    const GridLines lines = document::showsGrid(zoom) ? gridLines(picture.width(), picture.height(),
                                                                  format.viewSize, grid)
                                                      : GridLines{};
    AreaComposition composition(picture, area, view, cells, stretched, place, lines);
    // Counted along rather than divided: divisions a row showed in the cost of a drag.
    int cellRow = area.top / zoom, inCell = area.top % zoom;
    for (int y = area.top; y < area.bottom; ++y) {
        composition.composeRow(y, cellRow, inCell == 0);
        if (++inCell == zoom) {
            inCell = 0;
            ++cellRow;
        }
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
