/*
 * Integer points and half-open rectangles, with the clipping and bounds arithmetic that drawing
 * code builds on.
 */
#pragma once

#include <algorithm>

namespace kelvo::raster {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// Half-open: covers left <= x < right and top <= y < bottom.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect sized(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Rectangles that don't overlap give right <= left or bottom <= top, which empty() reports;
    // width() or height() may then be negative, so test empty() first.
    Rect intersected(Rect o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    // An empty operand is ignored, so bounds can be accumulated from a default Rect without being
    // stretched to the origin.
    Rect united(Rect o) const {
        if (empty())
            return o;
        if (o.empty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    friend bool operator==(Rect, Rect) = default;
};

}  // namespace kelvo::raster
