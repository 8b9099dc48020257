#pragma once

#include <span>
#include <vector>

#include "raster/bitmap.h"
#include "raster/wide_pen.h"

namespace kelvo::raster {

enum class PenMode {
    Copy,   // the pixel becomes the pen colour
    Not,    // the pixel becomes its bitwise complement
    Black,  // the pixel becomes black, whatever the pen colour
    White,  // the pixel becomes white, whatever the pen colour
};

// On a 32-bit bitmap the Copy, Black and White modes store `alpha` with the colour, and Not
// keeps each pixel's alpha.
struct Pen {
    Colour colour = kBlack;
    PenMode mode = PenMode::Copy;
    int width = 1;
    std::uint8_t alpha = 0xFF;
};

// A bitmap with the drawing state that persists between calls: the pen and the current
// point. It records the area drawn since the last takeDirty(), so a view repaints only that.
class Canvas {
  public:
    Canvas() = default;
    explicit Canvas(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    const Bitmap& bitmap() const { return bitmap_; }
    // Direct access marks the whole bitmap as changed.
    Bitmap& bitmap();
    void setBitmap(Bitmap bitmap);

    Pen& pen() { return pen_; }
    const Pen& pen() const { return pen_; }
    Point currentPoint() const { return current_; }

    void moveTo(Point p) { current_ = p; }
    // From the current point to `p`, then `p` becomes the current point. A one-pixel pen
    // excludes the end point; a wide pen draws round ends (a zero-length line is a dot).
    void lineTo(Point p);
    // One figure: every pixel it covers is drawn once, so an inverting pen drawn twice
    // restores the picture. Leaves the current point at the last point.
    void polyline(std::span<const Point> points);

    // Pen mode applied to one pixel (clipped).
    void plot(Point p);
    // Colour stored as by Bitmap::setPixel (clipped).
    void setPixel(Point p, Colour c, std::uint8_t alpha = 0xFF);
    Colour pixel(Point p) const { return bitmap_.pixel(p.x, p.y); }

    // The bounds of what was drawn, and forgets it.
    Rect takeDirty();
    void markDirty(Rect r);

  private:
    struct WideLine {
        Point from, to;
        int width = 0;
        Rect clip;
        std::vector<RowSpan> spans;
        bool sameLine(const WideLine& o) const {
            return from == o.from && to == o.to && width == o.width && clip == o.clip;
        }
    };

    void straightLineTo(Point p);
    const std::vector<RowSpan>& wideLineSpans(Point p);

    Bitmap bitmap_;
    Pen pen_;
    Point current_;
    Rect dirty_;
    WideLine lastWideLine_;
};

}  // namespace kelvo::raster
