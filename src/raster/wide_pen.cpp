#include "raster/wide_pen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kelvo::raster {

namespace {

__extension__ typedef __int128 Wide;

// Far beyond any bitmap; keeps the exact arithmetic below within 128 bits.
constexpr std::int64_t kReach = std::int64_t{1} << 28;

// The pen's path in doubled coordinates, where pixel centres and corners are integers:
// the centre of pixel x is 2x + 1 and the radius is the pen's width.
struct Capsule {
    std::int64_t ax, ay, bx, by, radius;
};

Capsule capsuleOf(Point from, Point to, int width) {
    const std::int64_t shift = width % 2;  // odd pens sit on the pixel centre, even on its corner
    auto doubled = [&](int v) { return 2 * std::clamp<std::int64_t>(v, -kReach, kReach) + shift; };
    return {doubled(from.x), doubled(from.y), doubled(to.x), doubled(to.y), width};
}

bool covers(const Capsule& c, std::int64_t x, std::int64_t y) {
    const Wide dx = c.bx - c.ax, dy = c.by - c.ay;
    const Wide px = x - c.ax, py = y - c.ay;
    const Wide r2 = Wide(c.radius) * c.radius;
    const Wide along = px * dx + py * dy;
    if (along <= 0)
        return px * px + py * py <= r2;
    const Wide length2 = dx * dx + dy * dy;
    if (along >= length2) {
        const Wide qx = x - c.bx, qy = y - c.by;
        return qx * qx + qy * qy <= r2;
    }
    const Wide across = px * dy - py * dx;
    return across * across <= r2 * length2;
}

struct Interval {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void add(double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
};

// The capsule in floating point, widened a little so that rounding never loses a pixel
// centre; the exact test trims the estimate.
struct Estimate {
    double ax, ay, bx, by, dx, dy, length2, r, halfBand;

    explicit Estimate(const Capsule& c)
        : ax(double(c.ax)),
          ay(double(c.ay)),
          bx(double(c.bx)),
          by(double(c.by)),
          dx(bx - ax),
          dy(by - ay),
          length2(dx * dx + dy * dy),
          r(double(c.radius) + 1.0 / 64),
          halfBand(dy != 0 ? r * std::sqrt(length2) / std::abs(dy) : 0) {}

    // The capsule is convex, so each row meets it in one interval.
    Interval row(double y) const {
        Interval row;
        addDisc(row, ax, ay, y);
        addDisc(row, bx, by, y);
        if (length2 > 0)
            addBand(row, y);
        return row;
    }

  private:
    void addDisc(Interval& row, double cx, double cy, double y) const {
        const double h = y - cy;
        if (std::abs(h) > r)
            return;
        const double half = std::sqrt(r * r - h * h);
        row.add(cx - half, cx + half);
    }

    // The part of the row near the segment's line whose projection falls on the segment.
    void addBand(Interval& row, double y) const {
        const double offset = y - ay;
        if (dy == 0) {
            if (std::abs(offset) <= r)
                row.add(std::min(ax, bx), std::max(ax, bx));
            return;
        }
        const double crossing = ax + offset * dx / dy;
        double lo = crossing - halfBand, hi = crossing + halfBand;
        if (dx != 0) {
            const double p = ax - offset * dy / dx;
            const double q = ax + (length2 - offset * dy) / dx;
            lo = std::max(lo, std::min(p, q));
            hi = std::min(hi, std::max(p, q));
        } else if (offset * dy < 0 || offset * dy > length2) {
            return;
        }
        if (lo <= hi)
            row.add(lo, hi);
    }
};

// The first pixel index whose doubled centre 2i + 1 is at least `v`, and the last at most.
std::int64_t firstCentreFrom(double v) {
    return std::int64_t(std::ceil((v - 1) / 2));
}
std::int64_t lastCentreUpTo(double v) {
    return std::int64_t(std::floor((v - 1) / 2));
}

void appendRow(const Capsule& c, const Estimate& estimate, std::int64_t y, Rect clip,
               std::vector<RowSpan>& out) {
    const Interval row = estimate.row(double(2 * y + 1));
    if (row.lo > row.hi)
        return;
    const double left = std::max(row.lo, 2.0 * clip.left + 1);
    const double right = std::min(row.hi, 2.0 * (clip.right - 1) + 1);
    if (left > right)
        return;
    std::int64_t first = firstCentreFrom(left), last = lastCentreUpTo(right);
    while (first <= last && !covers(c, 2 * first + 1, 2 * y + 1)) ++first;
    while (last >= first && !covers(c, 2 * last + 1, 2 * y + 1)) --last;
    if (first <= last)
        out.push_back({int(y), int(first), int(last + 1)});
}

}  // namespace

void appendWideSpans(Point from, Point to, int width, Rect clip, std::vector<RowSpan>& out) {
    if (width < 1 || clip.empty())
        return;
    const Capsule c = capsuleOf(from, to, width);
    const std::int64_t top =
        std::max<std::int64_t>(clip.top, firstCentreFrom(double(std::min(c.ay, c.by) - c.radius)));
    const std::int64_t bottom = std::min<std::int64_t>(
        clip.bottom - 1, lastCentreUpTo(double(std::max(c.ay, c.by) + c.radius)));
    const Estimate estimate(c);
    for (std::int64_t y = top; y <= bottom; ++y) appendRow(c, estimate, y, clip, out);
}

}  // namespace kelvo::raster
