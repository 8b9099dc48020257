/*
 * Finds a colour's palette index by looking for an equal entry and, failing that, by scanning the
 * whole palette for the closest one.
 */
#include "raster/palette_match.h"

#include <algorithm>

namespace kelvo::raster {

namespace {

int squaredDistance(Colour a, Colour b) {
    const int dr = int(redOf(a)) - int(redOf(b));
    const int dg = int(greenOf(a)) - int(greenOf(b));
    const int db = int(blueOf(a)) - int(blueOf(b));
    return dr * dr + dg * dg + db * db;
}

}  // namespace

std::uint8_t nearestEntry(const std::vector<Colour>& palette, Colour c) {
    const auto exact = std::find(palette.begin(), palette.end(), c);
    if (exact != palette.end())
        return std::uint8_t(exact - palette.begin());
    std::size_t best = 0;
    // Larger than the greatest possible distance, 3 * 255 * 255 = 195075, so the first entry
    // always replaces it.
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int d = squaredDistance(palette[i], c);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return std::uint8_t(best);
}

}  // namespace kelvo::raster
