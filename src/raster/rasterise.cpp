#include "raster/rasterise.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "raster/wide_pen.h"

namespace kelvo::raster {

namespace {

// All pixels from `a` to `b` inclusive, `a` having the smaller major coordinate. The minor
// offset is i * delta / steps rounded half away from `a`, in integers.
std::vector<Point> canonicalLine(Point a, Point b, bool xMajor) {
    const std::int64_t steps = xMajor ? std::int64_t(b.x) - a.x : std::int64_t(b.y) - a.y;
    const std::int64_t delta = xMajor ? std::int64_t(b.y) - a.y : std::int64_t(b.x) - a.x;
    const int minorStep = delta < 0 ? -1 : 1;
    const std::int64_t rise = 2 * std::abs(delta);
    std::vector<Point> pixels;
    pixels.reserve(std::size_t(steps) + 1);
    // 2 * i * |delta| + steps - 2 * steps * offset, kept in [0, 2 * steps).
    std::int64_t error = steps;
    Point p = a;
    pixels.push_back(p);
    for (std::int64_t i = 0; i < steps; ++i) {
        error += rise;
        int& major = xMajor ? p.x : p.y;
        int& minor = xMajor ? p.y : p.x;
        ++major;
        if (error >= 2 * steps) {
            minor += minorStep;
            error -= 2 * steps;
        }
        pixels.push_back(p);
    }
    return pixels;
}

}  // namespace

std::vector<Point> thinLinePixels(Point from, Point to) {
    const std::int64_t dx = std::int64_t(to.x) - from.x, dy = std::int64_t(to.y) - from.y;
    if (dx == 0 && dy == 0)
        return {};
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    // Computing from the same end in both directions makes a->b and b->a the same pixels.
    const bool reversed = (xMajor ? dx : dy) < 0;
    std::vector<Point> pixels =
        reversed ? canonicalLine(to, from, xMajor) : canonicalLine(from, to, xMajor);
    if (reversed)
        std::reverse(pixels.begin(), pixels.end());
    pixels.pop_back();
    return pixels;
}

void forEachWidePixel(Point from, Point to, int width, const std::function<void(Point)>& visit) {
    std::vector<RowSpan> spans;
    appendWideSpans(from, to, width, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, spans);
    for (const RowSpan& s : spans)
        for (int x = s.left; x < s.right; ++x) visit({x, s.y});
}

}  // namespace kelvo::raster
