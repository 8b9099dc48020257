/*
 * Converts a straight-alpha picture to a palette bitmap with a one-bit mask, and back.
 * mapToPalette visits pixels left to right and rows top to bottom, since ErrorRows hands each
 * pixel's colour error only to pixels not yet visited. For a pixel, corrected() comes before
 * spread(), and nextRow() follows each row. Masked pixels bypass both.
 */
#include "raster/palette_mapping.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "raster/palette_match.h"

namespace kelvo::raster {

namespace {

using Error = std::array<int, 3>;  // red, green, blue, in sixteenths

// The error rows of Floyd-Steinberg: this row's and the next one's, a pixel of margin on
// either side so the edges need no tests.
class ErrorRows {
  public:
    explicit ErrorRows(int width)
        : current_(std::size_t(width) + 2), next_(std::size_t(width) + 2) {}

    Colour corrected(int x, Colour c) const {
        const Error& e = current_[std::size_t(x) + 1];
        const auto channel = [&](std::uint8_t v, int i) {
            // Adding 8 before the shift rounds sixteenths to the nearest whole step: an error of
            // 35 turns 100 into 102, one of -35 into 98.
            return std::uint8_t(std::clamp(int(v) + ((e[std::size_t(i)] + 8) >> 4), 0, 255));
        };
        return rgb(channel(redOf(c), 0), channel(greenOf(c), 1), channel(blueOf(c), 2));
    }
    // `wanted` is the already corrected colour, so error left over from earlier pixels travels on.
    // The weights 7, 3, 5 and 1 add up to the 16 that corrected() divides by.
    void spread(int x, Colour wanted, Colour got) {
        const Error e{int(redOf(wanted)) - int(redOf(got)),
                      int(greenOf(wanted)) - int(greenOf(got)),
                      int(blueOf(wanted)) - int(blueOf(got))};
        const std::size_t at = std::size_t(x) + 1;
        for (std::size_t i = 0; i < 3; ++i) {
            current_[at + 1][i] += e[i] * 7;
            next_[at - 1][i] += e[i] * 3;
            next_[at][i] += e[i] * 5;
            next_[at + 1][i] += e[i];
        }
    }
    void nextRow() {
        std::swap(current_, next_);
        // The swapped-in row still holds errors already used; uncleared, they would be added
        // again.
        std::fill(next_.begin(), next_.end(), Error{});
    }

  private:
    std::vector<Error> current_;
    std::vector<Error> next_;
};

}  // namespace

PaletteImage mapToPalette(const RgbaImage& picture, int bitCount,
                          const std::vector<Colour>& palette, Dithering dithering) {
    PaletteImage image{Bitmap(picture.width, picture.height, bitCount, palette),
                       Bitmap(picture.width, picture.height, 1)};
    const std::vector<Colour>& entries = image.colour.palette();
    if (entries.empty())
        throw std::invalid_argument("a picture is mapped to a palette of at least one colour");
    // The cache keeps a reference to the palette, which must stay unchanged while it is used.
    NearestCache nearest(entries);
    const std::uint8_t black = nearestEntry(entries, kBlack);
    ErrorRows errors(picture.width);
    const bool dither = dithering == Dithering::FloydSteinberg;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Argb w = picture.pixel(x, y);
            // Error that neighbours passed to a masked pixel ends here.
            if (maskedByAlpha(alphaOf(w))) {
                image.colour.setIndex(x, y, black);
                image.mask.setIndex(x, y, 1);
                continue;
            }
            const Colour wanted = dither ? errors.corrected(x, colourOfArgb(w)) : colourOfArgb(w);
            const std::uint8_t entry = nearest(wanted);
            image.colour.setIndex(x, y, entry);
            if (dither)
                errors.spread(x, wanted, entries[entry]);
        }
        errors.nextRow();
    }
    return image;
}

RgbaImage toRgba(const Bitmap& colour, const Bitmap& mask) {
    RgbaImage picture(colour.width(), colour.height());
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            if (mask.pixel(x, y) != kWhite)
                picture.setPixel(x, y, argb(colour.pixel(x, y), 255));
    return picture;
}

}  // namespace kelvo::raster
