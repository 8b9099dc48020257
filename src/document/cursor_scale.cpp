/*
 * Picks the cursor image for a screen scale by turning the scale into a pixel size and searching
 * for the nearest nominal size.
 */
#include "document/cursor_scale.h"

#include <cmath>
#include <cstdlib>

namespace kelvo::document {

namespace {
constexpr int kBaseCursorSize = 32;
}  // namespace

int desktopCursorSize(double scale) {
    // Rounds to the nearest pixel: a scale of 1.25 gives 40.
    return int(std::lround(kBaseCursorSize * scale));
}

std::size_t xcursorChoice(std::span<const CursorImage> images, int size) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < images.size(); ++i) {
        const int distance = std::abs(images[i].nominalSize() - size);
        const int bestDistance = std::abs(images[best].nominalSize() - size);
        // For size 40, images of 48 and 32 are equally near and 32 wins in either order; equal
        // sizes keep the earlier index.
        if (distance < bestDistance ||
            (distance == bestDistance && images[i].nominalSize() < images[best].nominalSize()))
            best = i;
    }
    return best;
}

const CursorImage& imageAtScale(std::span<const CursorImage> images, double scale) {
    return images[xcursorChoice(images, desktopCursorSize(scale))];
}

}  // namespace kelvo::document
