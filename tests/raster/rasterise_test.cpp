/*
 * Checks the thin line and wide pen rasterisers against slow, simple reference versions written
 * here. Thin lines are compared as sets of pixels, with separate checks for what a set loses:
 * repeats, the starting point and gaps. Wide lines are compared as ordered lists, so row order and
 * repeats count as well. A few fixed dots then pin down exact pixels by hand, apart from the
 * reference arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "raster/rasterise.h"

namespace kelvo::raster {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// A set drops order and repeats, so a caller that cares about either has to check the vector
// itself.
PixelSet setOf(const std::vector<Point>& points) {
    PixelSet s;
    for (const Point p : points) s.insert({p.x, p.y});
    return s;
}

// Both ends included, stepping along the major axis from the end with the smaller major
// coordinate and rounding the ideal minor offset half away from that end.
PixelSet referenceLine(Point a, Point b) {
    const bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
    // Swapping the ends makes steps non-negative and the result independent of direction. A tie
    // between the axes counts as x-major.
    if ((xMajor ? b.x - a.x : b.y - a.y) < 0)
        std::swap(a, b);
    const int steps = xMajor ? b.x - a.x : b.y - a.y;
    const int delta = xMajor ? b.y - a.y : b.x - a.x;
    PixelSet s;
    for (int i = 0; i <= steps; ++i) {
        // std::round takes halves away from zero, and the offset is zero at the starting end. From
        // (0,0) to (2,1), i = 1 gives 0.5, which becomes 1, so the middle pixel is (1,1). Equal
        // ends give no steps, and the guard avoids dividing by zero.
        const int offset = steps ? int(std::round(double(i) * delta / steps)) : 0;
        if (xMajor)
            s.insert({a.x + i, a.y + offset});
        else
            s.insert({a.x + offset, a.y + i});
    }
    return s;
}

TEST(ThinLine, MatchesTheReferenceInEveryOctantWithoutItsEnd) {
    for (const Point from : {Point{0, 0}, Point{5, -3}}) {
        for (int dy = -9; dy <= 9; ++dy) {
            for (int dx = -9; dx <= 9; ++dx) {
                const Point to{from.x + dx, from.y + dy};
                const std::vector<Point> line = thinLinePixels(from, to);
                PixelSet expected = referenceLine(from, to);
                // The reference includes both ends, while thinLinePixels leaves out `to`. For a
                // zero-length line this empties the set.
                expected.erase({to.x, to.y});
                EXPECT_EQ(setOf(line), expected) << "to " << dx << "," << dy;
                // Together with the equal sets this rules out repeated pixels: a line to (9,4)
                // must have exactly 9 entries.
                ASSERT_EQ(line.size(), std::size_t(std::max(std::abs(dx), std::abs(dy))));
                if (line.empty())
                    continue;
                EXPECT_EQ(line.front(), from);
                for (std::size_t i = 1; i < line.size(); ++i)
                    EXPECT_LE(std::max(std::abs(line[i].x - line[i - 1].x),
                                       std::abs(line[i].y - line[i - 1].y)),
                              1);
            }
        }
    }
}

TEST(ThinLine, BothDirectionsGiveTheSamePixels) {
    const std::pair<Point, Point> lines[] = {{{0, 0}, {2, 1}},
                                             {{0, 0}, {4, 2}},
                                             {{3, 7}, {-5, 2}},
                                             {{1, 1}, {2, 11}},
                                             {{0, 0}, {37, -12}}};
    for (const auto& [a, b] : lines) {
        PixelSet forward = setOf(thinLinePixels(a, b));
        PixelSet backward = setOf(thinLinePixels(b, a));
        // Each direction omits its own last point, so that point is put back before the sets are
        // compared.
        forward.insert({b.x, b.y});
        backward.insert({a.x, a.y});
        EXPECT_EQ(forward, backward) << a.x << "," << a.y << " - " << b.x << "," << b.y;
    }
}

TEST(ThinLine, ZeroLengthHasNoPixels) {
    EXPECT_TRUE(thinLinePixels({4, 4}, {4, 4}).empty());
}

// Pixel centres within width/2 of the segment, by exact integer arithmetic in doubled
// coordinates, testing every pixel of a generous box.
std::vector<Point> referenceWide(Point from, Point to, int width) {
    const std::int64_t shift = width % 2;
    // In doubled coordinates the centre of pixel x is 2x + 1. The shift puts the axis of an odd
    // pen through pixel centres and that of an even pen through pixel corners. Half the width,
    // doubled, is the width itself, hence r below.
    const std::int64_t ax = 2 * from.x + shift, ay = 2 * from.y + shift;
    const std::int64_t bx = 2 * to.x + shift, by = 2 * to.y + shift;
    const std::int64_t dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    const std::int64_t r = width;
    std::vector<Point> out;
    for (int y = std::min(from.y, to.y) - width; y <= std::max(from.y, to.y) + width; ++y) {
        for (int x = std::min(from.x, to.x) - width; x <= std::max(from.x, to.x) + width; ++x) {
            const std::int64_t px = 2 * x + 1 - ax, py = 2 * y + 1 - ay;
            // Clamping the projection to the segment gives the line round ends.
            const std::int64_t t = std::clamp<std::int64_t>(px * dx + py * dy, 0, length2);
            // length2 * (P - A) - t * (B - A): the offset from the nearest point, scaled.
            const std::int64_t ox = length2 ? length2 * px - t * dx : px;
            const std::int64_t oy = length2 ? length2 * py - t * dy : py;
            const std::int64_t scale = length2 ? length2 : 1;
            if (ox * ox + oy * oy <= r * r * scale * scale)
                out.push_back({x, y});
        }
    }
    return out;
}

std::vector<Point> widePixels(Point from, Point to, int width) {
    std::vector<Point> out;
    forEachWidePixel(from, to, width, [&](Point p) { out.push_back(p); });
    return out;
}

TEST(WidePen, MatchesTheReferenceRowByRowEachPixelOnce) {
    const Point ends[] = {{0, 0},  {1, 0},    {7, 0},  {0, 9},  {5, 5},  {6, 3},
                          {-4, 9}, {-13, -2}, {3, -8}, {11, 1}, {2, 17}, {-9, -9}};
    for (int width = 2; width <= 12; ++width) {
        for (const Point end : ends) {
            const Point from{40, 30};
            const Point to{from.x + end.x, from.y + end.y};
            // Comparing vectors demands the reference's order too: rows downwards, x ascending
            // within a row.
            EXPECT_EQ(widePixels(from, to, width), referenceWide(from, to, width))
                << "width " << width << " to " << end.x << "," << end.y;
        }
    }
}

TEST(WidePen, ADotIsRoundAndAsWideAsThePen) {
    const std::vector<Point> dot = widePixels({105, 105}, {105, 105}, 10);
    std::vector<int> row105;
    for (const Point p : dot)
        if (p.y == 105)
            row105.push_back(p.x);
    // The doubled centre is 210, so pixels 100 and 109 lie at -9 and 9, and 81 + 1 is within 100.
    // Pixel (100,100) gives 81 + 81 and falls outside.
    EXPECT_EQ(row105.front(), 100);
    EXPECT_EQ(row105.back(), 109);
    EXPECT_EQ(row105.size(), 10u);
    const auto has = [&](int x, int y) {
        return std::find(dot.begin(), dot.end(), Point{x, y}) != dot.end();
    };
    EXPECT_TRUE(has(105, 100));
    EXPECT_TRUE(has(105, 109));
    EXPECT_FALSE(has(100, 100)) << "round, not square";
    EXPECT_FALSE(has(105, 110));
}

TEST(WidePen, AWidthThreeDotCoversTheThreeByThreeAroundIt) {
    std::vector<Point> square;
    for (int y = 4; y <= 6; ++y)
        for (int x = 6; x <= 8; ++x) square.push_back({x, y});
    // The corners lie at doubled offsets (2,2), and 8 is within 9. The next pixel along an axis is
    // at 4, and 16 is not.
    EXPECT_EQ(widePixels({7, 5}, {7, 5}, 3), square);
}

TEST(WidePen, ADotOfTheZoomWidthStaysInsideItsCell) {
    for (const int zoom : {8, 10}) {
        // For zoom 8 the centre is 28 and the dot spans 24 to 31, which is exactly cell 3.
        const int centre = 3 * zoom + zoom / 2;
        for (const Point p : widePixels({centre, centre}, {centre, centre}, zoom)) {
            EXPECT_EQ(p.x / zoom, 3);
            EXPECT_EQ(p.y / zoom, 3);
        }
    }
}

}  // namespace
}  // namespace kelvo::raster
