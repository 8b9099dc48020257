#pragma once

#include "document/document.h"
#include "raster/bitmap.h"
#include "raster/canvas.h"

namespace kelvo::canvas {

// A pending text's two work pictures, imageSize square at 24 bits: the text shape (black
// on white) and its colour (the paint on the text's pixels, black elsewhere).
struct TextOverlay {
    const raster::Bitmap& shape;
    const raster::Bitmap& colour;
};

// The view's picture without its grid: every cell is (back AND mask) OR colour, then, with
// a text pending, AND its shape OR its colour. `view` must be viewSize square at 24 bits.
void composeView(raster::Bitmap& view, const document::Document& doc, raster::Colour back,
                 const TextOverlay* text);

// Black lines on the first column and row of every cell, each stopping short of its end,
// so the view's last row and column hold none. Leaves the pen as it found it.
void drawGrid(raster::Canvas& view, int imageSize, int zoom);

// The same composite at 1:1 (imageSize square, 24 bits): what the preview shows.
void composePreview(raster::Bitmap& preview, const document::Document& doc, raster::Colour back,
                    const TextOverlay* text);

}  // namespace kelvo::canvas
