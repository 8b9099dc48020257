#include "canvas/composition.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "raster/blit.h"

namespace kelvo::canvas {

namespace {

void overlayText(raster::Bitmap& target, const TextOverlay& text) {
    raster::stretch(target, text.shape, raster::Rop::And);
    raster::stretch(target, text.colour, raster::Rop::Or);
}

// One row of cells as runs of `zoom` words, with or without the grid's column stores.
void cellRuns(const raster::Bitmap& cells, int cy, int zoom, const raster::Bitmap& form,
              bool columnLines, std::vector<std::uint32_t>& line) {
    const raster::Colour* row =
        cells.colours().data() + std::size_t(cy) * std::size_t(cells.width());
    const std::uint32_t black = form.stored(raster::kBlack);
    for (int cx = 0; cx < cells.width(); ++cx) {
        std::uint32_t* run = line.data() + std::size_t(cx) * std::size_t(zoom);
        std::fill_n(run, zoom, form.stored(row[cx]));
        if (columnLines)
            run[0] = black;
    }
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

raster::Bitmap composePicture(const raster::Bitmap& colour, const raster::Bitmap& mask,
                              raster::Colour back) {
    raster::Bitmap target(colour.width(), colour.height(), 24);
    target.fill(back);
    raster::stretch(target, mask, raster::Rop::And);
    raster::stretch(target, colour, raster::Rop::Or);
    return target;
}

raster::Bitmap composeCells(const document::Document& doc, raster::Colour back,
                            const TextOverlay* text) {
    const int size = doc.format.imageSize;
    raster::Bitmap cells(size, size, 24);
    compose(cells, doc, back, text);
    return cells;
}

void composeView(raster::Canvas& view, const raster::Bitmap& cells, int zoom, bool grid) {
    raster::Bitmap& target = view.bitmap();
    const int size = target.width();
    const std::uint32_t black = target.stored(raster::kBlack);
    std::vector<std::uint32_t> line(static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y) {
        std::uint32_t* out = target.colours().data() + std::size_t(y) * std::size_t(size);
        const bool cellTop = y % zoom == 0;
        if (cellTop || (grid && y == size - 1))
            cellRuns(cells, y / zoom, zoom, target, grid && y < size - 1, line);
        if (grid && cellTop) {
            std::fill_n(out, size - 1, black);
            out[size - 1] = line[std::size_t(size - 1)];
        } else {
            std::memcpy(out, line.data(), line.size() * sizeof line[0]);
        }
    }
}

}  // namespace kelvo::canvas
