#pragma once

#include "document/document.h"
#include "raster/bitmap.h"
#include "raster/canvas.h"

namespace kelvo::canvas {

// A pending text's two work pictures, imageSize square at 24 bits: the text shape (black
// on white) and its colour (the paint on the text's pixels, black elsewhere); and the
// paint's alpha, which an image of 32 bits will take with it.
struct TextOverlay {
    const raster::Bitmap& shape;
    const raster::Bitmap& colour;
    std::uint8_t alpha = 0xFF;
};

// The composite of the document over `back`, stretched to `target` (imageSize square for
// the preview and the view's cells, 24 bits): every cell is (back AND mask) OR colour, or
// for an image of 32 bits its colour laid over `back` by its alpha; then, with a text
// pending, AND its shape OR its colour (on an image of 32 bits, its pixels as stamping will
// leave them, laid over `back`). No grid.
void compose(raster::Bitmap& target, const document::Document& doc, raster::Colour back,
             const TextOverlay* text);

// An image at 1:1 over `back` as the view shows it: (back AND mask) OR colour, 24 bits.
raster::Bitmap composePicture(const raster::Bitmap& colour, const raster::Bitmap& mask,
                              raster::Colour back);

// The document at 1:1 over `back`, with a pending text: the preview, and the view's cells
// before their enlargement; 24 bits, or screen words for an image of 32 bits, which are
// blended straight into them.
raster::Bitmap composeCells(const document::Document& doc, raster::Colour back,
                            const TextOverlay* text);

// The view of `cells` (a composite from compose) enlarged `zoom` times into the
// view's bitmap, one colour a cell, in one pass. With `grid`, black lines lie on the first
// column and row of every cell, each stopping short of its end, so the view's last row and
// column hold none. The view is cells.width() * zoom square; its pen and current point stay.
void composeView(raster::Canvas& view, const raster::Bitmap& cells, int zoom, bool grid = true);

}  // namespace kelvo::canvas
