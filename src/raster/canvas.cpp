#include "raster/canvas.h"

#include "raster/figure.h"
#include "raster/rasterise.h"

namespace kelvo::raster {

namespace {

// The colour that the Copy, Black and White modes store.
Colour penColour(const Pen& pen) {
    return pen.mode == PenMode::Black ? kBlack : pen.mode == PenMode::White ? kWhite : pen.colour;
}

void applyPen(Bitmap& b, const Pen& pen, int x, int y) {
    if (pen.mode != PenMode::Not)
        b.setPixel(x, y, penColour(pen), pen.alpha);
    else if (b.bitCount() == 1)
        b.setIndex(x, y, b.index(x, y) ? 0 : 1);
    else
        b.setPixel(x, y, ~b.pixel(x, y) & kWhite, alphaOf(b.argbPixel(x, y)));
}

// One run of a row with the pen's mode decided once, straight on the pixel store.
void applyPenToRun(Bitmap& b, const Pen& pen, const RowSpan& s) {
    const std::size_t row = std::size_t(s.y) * std::size_t(b.width());
    const std::size_t from = row + std::size_t(s.left), to = row + std::size_t(s.right);
    if (pen.mode == PenMode::Not && b.bitCount() == 1) {
        for (std::size_t i = from; i < to; ++i) b.indices()[i] = b.indices()[i] ? 0 : 1;
    } else if (pen.mode == PenMode::Not && !b.isPalette()) {
        for (std::size_t i = from; i < to; ++i) b.colours()[i] ^= kWhite;
    } else if (pen.mode == PenMode::Not) {
        for (int x = s.left; x < s.right; ++x) applyPen(b, pen, x, s.y);
    } else {
        b.fill({s.left, s.y, s.right, s.y + 1}, penColour(pen), pen.alpha);
    }
}

// Applies the pen to every pixel of the runs, which lie inside the bitmap.
void paintSpans(Canvas& canvas, Bitmap& b, const Pen& pen, const std::vector<RowSpan>& spans) {
    Rect painted;
    for (const RowSpan& s : spans) {
        applyPenToRun(b, pen, s);
        painted = painted.united({s.left, s.y, s.right, s.y + 1});
    }
    canvas.markDirty(painted);
}

}  // namespace

Bitmap& Canvas::bitmap() {
    markDirty(bitmap_.bounds());
    return bitmap_;
}

void Canvas::setBitmap(Bitmap bitmap) {
    bitmap_ = std::move(bitmap);
    markDirty(bitmap_.bounds());
}

void Canvas::lineTo(Point p) {
    if (pen_.width > 1)
        paintSpans(*this, bitmap_, pen_, wideLineSpans(p));
    else if (current_.x == p.x || current_.y == p.y)
        straightLineTo(p);
    else
        for (const Point q : thinLinePixels(current_, p)) plot(q);
    current_ = p;
}

// An inverting band is drawn twice, to show it and to remove it: the second time takes
// the runs of the first.
const std::vector<RowSpan>& Canvas::wideLineSpans(Point p) {
    const WideLine line{current_, p, pen_.width, bitmap_.bounds(), {}};
    if (!lastWideLine_.sameLine(line)) {
        const Point points[] = {current_, p};
        lastWideLine_ = line;
        lastWideLine_.spans = figureSpans(points, pen_.width, bitmap_.bounds());
    }
    return lastWideLine_.spans;
}

// A horizontal or vertical one-pixel line as runs, since the grid draws hundreds of them.
void Canvas::straightLineTo(Point p) {
    const bool horizontal = current_.y == p.y;
    const int from = horizontal ? current_.x : current_.y;
    const int to = horizontal ? p.x : p.y;
    // [lo, hi) runs from the start up to, not including, the end point.
    const int lo = from < to ? from : to + 1;
    const int hi = from < to ? to : from + 1;
    const Rect line = horizontal ? Rect{lo, p.y, hi, p.y + 1} : Rect{p.x, lo, p.x + 1, hi};
    const Rect clipped = from == to ? Rect{} : line.intersected(bitmap_.bounds());
    if (clipped.empty())
        return;
    if (pen_.mode == PenMode::Not) {
        for (int y = clipped.top; y < clipped.bottom; ++y)
            applyPenToRun(bitmap_, pen_, {y, clipped.left, clipped.right});
    } else {
        bitmap_.fill(clipped, penColour(pen_), pen_.alpha);
    }
    markDirty(clipped);
}

void Canvas::polyline(std::span<const Point> points) {
    if (points.empty())
        return;
    paintSpans(*this, bitmap_, pen_, figureSpans(points, pen_.width, bitmap_.bounds()));
    current_ = points.back();
}

void Canvas::plot(Point p) {
    if (!bitmap_.contains(p.x, p.y))
        return;
    applyPen(bitmap_, pen_, p.x, p.y);
    markDirty(Rect::sized(p.x, p.y, 1, 1));
}

void Canvas::setPixel(Point p, Colour c, std::uint8_t alpha) {
    if (!bitmap_.contains(p.x, p.y))
        return;
    bitmap_.setPixel(p.x, p.y, c, alpha);
    markDirty(Rect::sized(p.x, p.y, 1, 1));
}

Rect Canvas::takeDirty() {
    const Rect dirty = dirty_;
    dirty_ = {};
    return dirty;
}

void Canvas::markDirty(Rect r) {
    dirty_ = dirty_.united(r.intersected(bitmap_.bounds()));
}

}  // namespace kelvo::raster
