#pragma once

#include "raster/geometry.h"
#include "raster/rgba_image.h"

namespace kelvo::raster {

// `picture` resampled to `width` x `height` by area averaging: each new pixel is the mean of
// the part of the picture it covers, weighted by the area of each old pixel it overlaps and
// by its alpha (premultiplied), so transparent pixels lend no colour and no dark fringe
// shows at a shape's edge. Enlarging by a whole factor repeats each pixel; by any other
// factor it is the area average of the picture enlarged without limit, which blends only
// the pixels a new one straddles. Exact: integer sums, rounded once; a pixel of alpha 0
// comes out 0. Both sizes must be at least 1.
RgbaImage scalePicture(const RgbaImage& picture, int width, int height);

// `picture` enlarged to `width` x `height` by repeating its pixels: each new pixel is the old
// one under its centre, so pixel art keeps its edges and its very colours at any factor.
// At a whole factor it is scalePicture's result. Both sizes must be at least 1.
RgbaImage repeatPixels(const RgbaImage& picture, int width, int height);

// Where a picture of `width` x `height` lies when fitted into a square of `side`: as large
// as fits with its aspect kept, at least a pixel each way, centred on whole pixels.
Rect fittedRect(int width, int height, int side);

// `picture` scaled into fittedRect of a `side` square, the rest transparent.
RgbaImage fitPicture(const RgbaImage& picture, int side);

// Where the pixel `p` of a picture of `width` x `height` lands in that square: the pixel
// under its top-left corner, as a cursor's hot spot is scaled, kept inside the square.
Point fittedPoint(Point p, int width, int height, int side);

}  // namespace kelvo::raster
