/*
 * Turns a polyline into sorted, disjoint pixel runs. Each pair of neighbouring points is
 * rasterised and clipped on its own into one shared list, which is then sorted and merged, so a
 * pixel that two segments share is kept once.
 */
#include "raster/figure.h"

#include <algorithm>

#include "raster/rasterise.h"

namespace kelvo::raster {

namespace {

void appendThinSpans(Point from, Point to, Rect clip, std::vector<RowSpan>& out) {
    for (const Point p : thinLinePixels(from, to))
        if (clip.contains(p))
            out.push_back({p.y, p.x, p.x + 1});
}

std::vector<RowSpan> merged(std::vector<RowSpan> spans) {
    const auto before = [](RowSpan a, RowSpan b) {
        return a.y != b.y ? a.y < b.y : a.left < b.left;
    };
    if (!std::is_sorted(spans.begin(), spans.end(), before))
        std::sort(spans.begin(), spans.end(), before);
    std::vector<RowSpan> out;
    for (const RowSpan s : spans) {
        // Since right is exclusive, touching runs join too: 2..5 and 5..8 become 2..8. The max
        // keeps the longer end when the next run lies inside the last one.
        if (!out.empty() && out.back().y == s.y && s.left <= out.back().right)
            out.back().right = std::max(out.back().right, s.right);
        else
            out.push_back(s);
    }
    return out;
}

}  // namespace

std::vector<RowSpan> figureSpans(std::span<const Point> points, int width, Rect clip) {
    std::vector<RowSpan> spans;
    // Starts at the second point, so an empty list or a single point gives no runs.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (width > 1)
            appendWideSpans(points[i - 1], points[i], width, clip, spans);
        else
            appendThinSpans(points[i - 1], points[i], clip, spans);
    }
    return merged(std::move(spans));
}

}  // namespace kelvo::raster
