/*
 * Stores pixels in one of two vectors chosen by depth: indices for 1, 4 and 8 bits, colour words
 * for 24 and 32. Colours written to a palette bitmap go through indexFor, which searches the
 * palette and remembers its last answer; setPalette must therefore clear that memo. Access to
 * colours by coordinate is clipped to the bounds, while a bad depth or a negative size throws
 * before any pixels are allocated.
 */
#include "raster/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include "raster/palette_match.h"
#include "raster/row_ops.h"

namespace kelvo::raster {

namespace {

void checkBitCount(int bitCount) {
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
        throw std::invalid_argument("bit count must be 1, 4, 8, 24 or 32");
}

std::size_t pixelCount(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("negative bitmap size");
    // Widened before multiplying, since the product of two ints can exceed int: 65536 * 65536 is
    // 2^32.
    return std::size_t(width) * std::size_t(height);
}

}  // namespace

Bitmap::Bitmap(int width, int height, int bitCount, std::vector<Colour> palette)
    : width_(width), height_(height), bitCount_(bitCount) {
    checkBitCount(bitCount);
    const std::size_t count = pixelCount(width, height);
    if (isPalette()) {
        indices_.assign(count, 0);
        setPalette(std::move(palette));
    } else {
        colours_.assign(count, stored(kBlack));
    }
}

void Bitmap::setPalette(std::vector<Colour> palette) {
    if (!isPalette())
        return;
    const std::size_t capacity = std::size_t{1} << bitCount_;
    if (palette.size() > capacity)
        palette.resize(capacity);
    if (bitCount_ == 1 && palette.empty())
        palette = {kBlack, kWhite};
    palette_ = std::move(palette);
    // The remembered index belongs to the old palette; if kept, indexFor could return a stale
    // entry for the same colour.
    lastColour_ = kInvalidColour;
}

Colour Bitmap::pixel(int x, int y) const {
    if (!contains(x, y))
        return kInvalidColour;
    if (!isPalette())
        return colourOfStored(colours_[offset(x, y)]);
    // An index can lie beyond a short palette, as setIndex checks nothing; such a pixel reads as
    // black.
    const std::uint8_t i = indices_[offset(x, y)];
    return i < palette_.size() ? palette_[i] : kBlack;
}

void Bitmap::setPixel(int x, int y, Colour c, std::uint8_t alpha) {
    if (!contains(x, y))
        return;
    if (isPalette())
        indices_[offset(x, y)] = indexFor(c);
    else
        colours_[offset(x, y)] = stored(c, alpha);
}

Argb Bitmap::argbPixel(int x, int y) const {
    if (!contains(x, y))
        return 0;
    return isScreen() ? colours_[offset(x, y)] : argb(pixel(x, y), 0xFF);
}

std::uint8_t Bitmap::indexFor(Colour c) const {
    c &= kWhite;
    if (bitCount_ == 1)
        return c == kWhite ? 1 : 0;
    // Repeated stores of one colour search the palette once. The memo is written although the
    // method is const, so threads sharing a bitmap must not call this at the same time.
    if (c != lastColour_) {
        lastIndex_ = nearestEntry(palette_, c);
        lastColour_ = c;
    }
    return lastIndex_;
}

void Bitmap::fill(Rect r, Colour c, std::uint8_t alpha) {
    r = r.intersected(bounds());
    if (r.empty())
        return;
    // Whole rows are one run.
    const bool wholeRows = r.left == 0 && r.right == width_;
    // In a bitmap 10 wide, three rows filled across are one run of 30 pixels; columns 2 to 4 of
    // them are three runs of 3.
    const int runs = wholeRows ? 1 : r.height();
    const auto length = std::size_t(r.width()) * std::size_t(wholeRows ? r.height() : 1);
    const std::uint8_t index = isPalette() ? indexFor(c) : 0;
    for (int i = 0; i < runs; ++i) {
        const std::size_t from = offset(r.left, r.top + i);
        if (isPalette())
            std::fill_n(indices_.begin() + std::ptrdiff_t(from), length, index);
        else
            fillColours(colours_.data() + from, length, stored(c, alpha));
    }
}

void Bitmap::resize(int width, int height) {
    // A negative size throws here, before this bitmap is touched. The new pixels already hold
    // index 0 or black, so just the overlap needs copying.
    Bitmap resized(width, height, bitCount_, palette_);
    const int keptWidth = std::min(width, width_);
    for (int y = 0; y < std::min(height, height_); ++y) {
        const auto from = std::ptrdiff_t(offset(0, y));
        const auto to = std::ptrdiff_t(resized.offset(0, y));
        if (isPalette())
            std::copy_n(indices_.begin() + from, keptWidth, resized.indices_.begin() + to);
        else
            std::copy_n(colours_.begin() + from, keptWidth, resized.colours_.begin() + to);
    }
    *this = std::move(resized);
}

// The indexFor memo is left out, since it depends on past calls and not on content.
bool operator==(const Bitmap& a, const Bitmap& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.bitCount_ == b.bitCount_ &&
           a.palette_ == b.palette_ && a.indices_ == b.indices_ && a.colours_ == b.colours_;
}

}  // namespace kelvo::raster
