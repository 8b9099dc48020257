/*
 * Resamples pictures by area averaging in integers, enlarges them by repeating pixels and fits
 * them into a square. scalePicture works out the overlaps of old and new pixels once per axis,
 * reduces each old row horizontally, adds the rows up by their vertical weights and divides only
 * at the end. fitPicture and fittedPoint both take their placement from fittedRect, so a point
 * moves along with its picture.
 */
#include "raster/picture_scaling.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace kelvo::raster {

namespace {

// One old pixel's share of a new one along an axis. In units where an old pixel is `to`
// long and a new one `from`, the shares of a new pixel add up to `from`.
struct Tap {
    int source;
    std::uint64_t weight;
};

// The taps of every new pixel along an axis of `from` old pixels and `to` new ones, the
// taps of pixel i from starts[i] to starts[i + 1].
struct AxisTaps {
    std::vector<std::size_t> starts;
    std::vector<Tap> taps;
};

// From 3 pixels to 2, new pixel 0 spans 0 to 3 and takes old pixel 0 with weight 2 and old pixel 1
// with weight 1; new pixel 1 spans 3 to 6 and takes old pixel 1 with weight 1 and old pixel 2 with
// weight 2.
AxisTaps axisTaps(int from, int to) {
    AxisTaps axis;
    axis.starts.reserve(std::size_t(to) + 1);
    const std::int64_t oldLength = to;
    for (std::int64_t i = 0; i < to; ++i) {
        axis.starts.push_back(axis.taps.size());
        const std::int64_t begin = i * from;
        const std::int64_t end = begin + from;
        for (std::int64_t j = begin / oldLength; j * oldLength < end; ++j) {
            const std::int64_t covered =
                std::min(end, (j + 1) * oldLength) - std::max(begin, j * oldLength);
            axis.taps.push_back({int(j), std::uint64_t(covered)});
        }
    }
    // The closing entry gives the last pixel an end, so readers can use starts[i + 1] for every
    // pixel.
    axis.starts.push_back(axis.taps.size());
    return axis;
}

// Alpha, and each channel times alpha, summed over weighted old pixels.
struct Sums {
    // A colour sum reaches at most 255 * 255 times the old picture's pixel count, which fits 64
    // bits up to 2^48 pixels.
    std::uint64_t alpha = 0;
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
};

void addWeighted(Sums& into, Argb w, std::uint64_t weight) {
    const std::uint64_t a = alphaOf(w) * weight;
    into.alpha += a;
    into.red += ((w >> 16) & 0xFF) * a;
    into.green += ((w >> 8) & 0xFF) * a;
    into.blue += (w & 0xFF) * a;
}

// Weighting a reduced row again multiplies the horizontal weight by the vertical one, which gives
// the overlapped area.
void addWeighted(Sums& into, const Sums& s, std::uint64_t weight) {
    into.alpha += s.alpha * weight;
    into.red += s.red * weight;
    into.green += s.green * weight;
    into.blue += s.blue * weight;
}

void reduceRow(const RgbaImage& picture, int y, const AxisTaps& xs, std::vector<Sums>& row) {
    const Argb* source = picture.pixels.data() + picture.offset(0, y);
    for (std::size_t x = 0; x + 1 < xs.starts.size(); ++x) {
        Sums s;
        for (std::size_t t = xs.starts[x]; t < xs.starts[x + 1]; ++t)
            addWeighted(s, source[xs.taps[t].source], xs.taps[t].weight);
        // Overwrites what the last row left, so the caller can reuse `row` without clearing it.
        row[x] = s;
    }
}

std::uint64_t roundedQuotient(std::uint64_t n, std::uint64_t d) {
    return (n + d / 2) / d;
}

// `total` is the weight of a whole new pixel.
Argb finish(const Sums& s, std::uint64_t total) {
    const std::uint64_t alpha = roundedQuotient(s.alpha, total);
    // Also keeps the divisions below from a zero s.alpha.
    if (alpha == 0)
        return 0;
    // Colours are divided by the summed alpha, not by `total`: an opaque red of 200 averaged with
    // an equal area of alpha 0 gives alpha 128 and red still 200.
    return Argb(alpha << 24 | roundedQuotient(s.red, s.alpha) << 16 |
                roundedQuotient(s.green, s.alpha) << 8 | roundedQuotient(s.blue, s.alpha));
}

}  // namespace

RgbaImage scalePicture(const RgbaImage& picture, int width, int height) {
    if (width < 1 || height < 1 || picture.width < 1 || picture.height < 1)
        throw std::invalid_argument("pictures are scaled from and to at least a pixel");
    if (width == picture.width && height == picture.height)
        return picture;
    const AxisTaps xs = axisTaps(picture.width, width);
    const AxisTaps ys = axisTaps(picture.height, height);
    const std::uint64_t total = std::uint64_t(picture.width) * std::uint64_t(picture.height);
    std::vector<Sums> row(static_cast<std::size_t>(width));
    std::vector<Sums> sums(row.size());
    RgbaImage scaled(width, height);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), Sums{});
        for (std::size_t t = ys.starts[std::size_t(y)]; t < ys.starts[std::size_t(y) + 1]; ++t) {
            // An old row that straddles two new ones is reduced once for each, so one row buffer
            // is enough.
            reduceRow(picture, ys.taps[t].source, xs, row);
            for (std::size_t x = 0; x < row.size(); ++x)
                addWeighted(sums[x], row[x], ys.taps[t].weight);
        }
        Argb* out = scaled.pixels.data() + scaled.offset(0, y);
        for (std::size_t x = 0; x < sums.size(); ++x) out[x] = finish(sums[x], total);
    }
    return scaled;
}

// The longer side becomes `side` and the other is rounded to nearest: 48 x 32 in a square of 32
// becomes 32 x 21 at left 0, top 5. A 100 x 1 strip in 16 would round to height 0 and is held at
// 1.
Rect fittedRect(int width, int height, int side) {
    const std::int64_t longer = std::max(width, height);
    const auto shorterSide = [&](std::int64_t length) {
        return int(std::max<std::int64_t>(1, (length * side + longer / 2) / longer));
    };
    const int w = width >= height ? side : shorterSide(width);
    const int h = height >= width ? side : shorterSide(height);
    return Rect::sized((side - w) / 2, (side - h) / 2, w, h);
}

RgbaImage fitPicture(const RgbaImage& picture, int side) {
    const Rect place = fittedRect(picture.width, picture.height, side);
    // Rounding brings nearly square pictures here too: 100 x 99 in 16 gives 16 x 16.
    if (place.width() == side && place.height() == side)
        return scalePicture(picture, side, side);
    const RgbaImage scaled = scalePicture(picture, place.width(), place.height());
    RgbaImage square(side, side);
    for (int y = 0; y < scaled.height; ++y)
        std::copy_n(
            scaled.pixels.begin() + std::ptrdiff_t(scaled.offset(0, y)), scaled.width,
            square.pixels.begin() + std::ptrdiff_t(square.offset(place.left, place.top + y)));
    return square;
}

RgbaImage repeatPixels(const RgbaImage& picture, int width, int height) {
    if (width < 1 || height < 1 || picture.width < 1 || picture.height < 1)
        throw std::invalid_argument("a picture is at least one pixel each way");
    RgbaImage out(width, height);
    // The centre of new pixel i, (2i + 1) / 2 new pixels, lies in old pixel (2i + 1) * from /
    // (2 * to).
    const auto source = [](int i, int from, int to) {
        // From 2 pixels to 3 the sources are 0, 1 and 1: the middle centre falls on the border and
        // goes to the later pixel. As 2i + 1 is below 2 * to, the result stays below `from`.
        return int((2 * std::int64_t(i) + 1) * from / (2 * std::int64_t(to)));
    };
    for (int y = 0; y < height; ++y) {
        const int sy = source(y, picture.height, height);
        for (int x = 0; x < width; ++x)
            out.setPixel(x, y, picture.pixel(source(x, picture.width, width), sy));
    }
    return out;
}

Point fittedPoint(Point p, int width, int height, int side) {
    const Rect place = fittedRect(width, height, side);
    // In a 48 x 32 picture fitted into 32, point (24, 16) lands at (16, 15): 24 * 32 / 48 across,
    // and 5 + 16 * 21 / 32 down. The clamp matters for points outside the picture.
    const auto along = [side](int v, int length, int start, int span) {
        const std::int64_t moved = std::int64_t(v) * span / length;
        return std::clamp(int(start + moved), 0, side - 1);
    };
    return {along(p.x, width, place.left, place.width()),
            along(p.y, height, place.top, place.height())};
}

}  // namespace kelvo::raster
