#include "raster/wide_pen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// The largest s with s * s <= n, for n >= 0.
Wide squareRootFloor(Wide n) {
    Wide s = Wide(std::sqrt(double(n)));
    while (s > 0 && s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

Wide floorDiv(Wide a, Wide b) {
    const Wide q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
Wide ceilDiv(Wide a, Wide b) {
    return -floorDiv(-a, b);
}

// Doubled x positions, lo <= x <= hi; empty when lo > hi.
struct Range {
    Wide lo = 1, hi = 0;
    bool empty() const { return lo > hi; }
    Range meet(Range o) const { return {std::max(lo, o.lo), std::min(hi, o.hi)}; }
    Range join(Range o) const {
        return empty() ? o : o.empty() ? *this : Range{std::min(lo, o.lo), std::max(hi, o.hi)};
    }
};

constexpr Wide kEverywhere = Wide(1) << 100;

// The x with lo <= a * x <= hi.
Range solve(Wide a, Wide lo, Wide hi) {
    if (a == 0)
        return lo <= 0 && 0 <= hi ? Range{-kEverywhere, kEverywhere} : Range{};
    return a > 0 ? Range{ceilDiv(lo, a), floorDiv(hi, a)} : Range{ceilDiv(hi, a), floorDiv(lo, a)};
}

// The capsule's rows, each met exactly: the two end discs and the band between them,
// whose union is convex, so one interval a row.
struct RowSolver {
    explicit RowSolver(const Capsule& c)
        : c_(c),
          dx_(c.bx - c.ax),
          dy_(c.by - c.ay),
          length2_(dx_ * dx_ + dy_ * dy_),
          r2_(Wide(c.radius) * c.radius),
          reach_(squareRootFloor(r2_ * length2_)) {}

    Range row(std::int64_t y) const {
        Range row = disc(c_.ax, c_.ay, y).join(disc(c_.bx, c_.by, y));
        return length2_ > 0 ? row.join(band(y)) : row;
    }

  private:
    Range disc(Wide cx, Wide cy, Wide y) const {
        const Wide h = y - cy;
        if (h * h > r2_)
            return {};
        const Wide half = squareRootFloor(r2_ - h * h);
        return {cx - half, cx + half};
    }

    // Within the radius of the segment's line (|across| <= r * length, across an integer)
    // and projecting strictly inside the segment.
    Range band(Wide y) const {
        const Wide py = y - c_.ay;
        const Wide acrossAt = Wide(c_.ax) * dy_ + py * dx_;
        const Range near = solve(dy_, acrossAt - reach_, acrossAt + reach_);
        const Wide alongAt = Wide(c_.ax) * dx_ - py * dy_;
        return near.meet(solve(dx_, alongAt + 1, alongAt + length2_ - 1));
    }

    Capsule c_;
    Wide dx_, dy_, length2_, r2_, reach_;
};

}  // namespace

void appendWideSpans(Point from, Point to, int width, Rect clip, std::vector<RowSpan>& out) {
    if (width < 1 || clip.empty())
        return;
    const Capsule c = capsuleOf(from, to, width);
    // Pixel i has its centre at 2i + 1.
    const auto firstPixel = [](Wide x) { return ceilDiv(x - 1, 2); };
    const auto lastPixel = [](Wide x) { return floorDiv(x - 1, 2); };
    const Wide top = std::max<Wide>(clip.top, firstPixel(std::min(c.ay, c.by) - c.radius));
    const Wide bottom = std::min<Wide>(clip.bottom - 1, lastPixel(std::max(c.ay, c.by) + c.radius));
    const RowSolver solver(c);
    for (Wide y = top; y <= bottom; ++y) {
        const Range row = solver.row(std::int64_t(2 * y + 1));
        if (row.empty())
            continue;
        const Wide first = std::max<Wide>(firstPixel(row.lo), clip.left);
        const Wide last = std::min<Wide>(lastPixel(row.hi), clip.right - 1);
        if (first <= last)
            out.push_back({int(y), int(first), int(last + 1)});
    }
}

}  // namespace kelvo::raster
