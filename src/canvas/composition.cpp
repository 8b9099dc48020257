#include "canvas/composition.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "raster/alpha_blend.h"
#include "raster/blit.h"

namespace kelvo::canvas {

namespace {

void overlayText(raster::Bitmap& target, const TextOverlay& text) {
    raster::stretch(target, text.shape, raster::Rop::And);
    raster::stretch(target, text.colour, raster::Rop::Or);
}

// The text's pixels as stamping leaves them on an image of 32 bits, with the paint's alpha.
void overlayTextWithAlpha(raster::Bitmap& target, const raster::Bitmap& image,
                          const TextOverlay& text, raster::Colour back) {
    const int w = target.width(), h = target.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = x * image.width() / w, sy = y * image.height() / h;
            const raster::Colour shape = text.shape.pixel(sx, sy);
            if (shape == raster::kWhite)
                continue;
            const raster::Colour stamped =
                (image.pixel(sx, sy) & shape) | text.colour.pixel(sx, sy);
            target.setPixel(x, y, raster::blendOver(raster::argb(stamped, text.alpha), back));
        }
    }
}

// Each cell's word in `out`, stored as `form` stores it, `Zoom` times (or `zoom` times).
template <int Zoom>
void stretchWords(const std::uint32_t* row, int count, const raster::Bitmap& cells,
                  const raster::Bitmap& form, int zoom, std::uint32_t* out) {
    const int times = Zoom > 0 ? Zoom : zoom;
    const bool same = cells.isScreen() == form.isScreen();
    for (int cx = 0; cx < count; ++cx) {
        const std::uint32_t word = same ? row[cx] : form.stored(cells.colourOfStored(row[cx]));
        for (int i = 0; i < times; ++i) out[cx * times + i] = word;
    }
}

// One row of cells as runs of `zoom` words, with or without the grid's column stores. The
// smallest zooms, where a large image's view spends its time, have loops of their own.
void cellRuns(const raster::Bitmap& cells, int cy, int zoom, const raster::Bitmap& form,
              bool columnLines, std::uint32_t* line) {
    const std::uint32_t* row =
        cells.colours().data() + std::size_t(cy) * std::size_t(cells.width());
    const int count = cells.width();
    switch (zoom) {
        case 1:
            stretchWords<1>(row, count, cells, form, zoom, line);
            break;
        case 2:
            stretchWords<2>(row, count, cells, form, zoom, line);
            break;
        case 3:
            stretchWords<3>(row, count, cells, form, zoom, line);
            break;
        default:
            stretchWords<0>(row, count, cells, form, zoom, line);
    }
    if (!columnLines)
        return;
    const std::uint32_t black = form.stored(raster::kBlack);
    for (int cx = 0; cx < count; ++cx) line[std::size_t(cx) * std::size_t(zoom)] = black;
}

// Each target pixel is the source pixel it enlarges (or the first of those it shrinks), over
// `back`; a target of the source's size and of screen words is blended a row at a time.
void blendOnto(raster::Bitmap& target, const raster::Bitmap& source, raster::Colour back) {
    const int w = target.width(), h = target.height();
    if (target.isScreen() && w == source.width() && h == source.height()) {
        raster::blendRowOver(source.colours().data(), target.colours().data(),
                             source.colours().size(), back);
        return;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            target.setPixel(
                x, y,
                raster::blendOver(source.argbPixel(x * source.width() / w, y * source.height() / h),
                                  back));
}

}  // namespace

void compose(raster::Bitmap& target, const document::Document& doc, raster::Colour back,
             const TextOverlay* text) {
    const raster::Bitmap& colour = doc.picToUse.bitmap();
    if (colour.isScreen()) {
        blendOnto(target, colour, back);
    } else {
        target.fill(back);
        raster::stretch(target, doc.picMask.bitmap(), raster::Rop::And);
        raster::stretch(target, colour, raster::Rop::Or);
    }
    if (text && colour.isScreen() && text->alpha != 0xFF)
        overlayTextWithAlpha(target, colour, *text, back);
    else if (text)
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
    raster::Bitmap cells(size, size, doc.picToUse.bitmap().isScreen() ? 32 : 24);
    compose(cells, doc, back, text);
    return cells;
}

void composeView(raster::Canvas& view, const raster::Bitmap& cells, int zoom, bool grid) {
    raster::Bitmap& target = view.bitmap();
    const int size = target.width();
    const std::size_t rowWords = std::size_t(size);
    // Without the grid a cell's first row is made in place and the others copy it.
    if (!grid) {
        for (int y = 0; y < size; ++y) {
            std::uint32_t* out = target.colours().data() + std::size_t(y) * rowWords;
            if (y % zoom == 0)
                cellRuns(cells, y / zoom, zoom, target, false, out);
            else
                std::memcpy(out, out - rowWords, rowWords * sizeof *out);
        }
        return;
    }
    const std::uint32_t black = target.stored(raster::kBlack);
    std::vector<std::uint32_t> line(rowWords);
    for (int y = 0; y < size; ++y) {
        std::uint32_t* out = target.colours().data() + std::size_t(y) * rowWords;
        const bool cellTop = y % zoom == 0;
        if (cellTop || y == size - 1)
            cellRuns(cells, y / zoom, zoom, target, y < size - 1, line.data());
        if (cellTop) {
            std::fill_n(out, size - 1, black);
            out[size - 1] = line[rowWords - 1];
        } else {
            std::memcpy(out, line.data(), line.size() * sizeof line[0]);
        }
    }
}

}  // namespace kelvo::canvas
