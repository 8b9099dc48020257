#pragma once

#include <cstddef>
#include <cstdint>

#include "raster/colour.h"
#include "raster/rgba_image.h"

namespace kelvo::raster {

// f * a + b * (255 - a), divided by 255 and rounded to the nearest: the one rounding of every
// blend, so that a pixel shows the same wherever it is blended.
constexpr unsigned mixChannel(unsigned f, unsigned b, unsigned a) {
    const unsigned t = f * a + b * (255 - a) + 128;
    return (t + (t >> 8)) >> 8;
}

// The pixel laid over an opaque colour by its alpha.
constexpr Colour blendOver(Argb p, Colour back) {
    const unsigned a = alphaOf(p);
    const Colour front = colourOfArgb(p);
    return rgb(std::uint8_t(mixChannel(redOf(front), redOf(back), a)),
               std::uint8_t(mixChannel(greenOf(front), greenOf(back), a)),
               std::uint8_t(mixChannel(blueOf(front), blueOf(back), a)));
}

// `n` pixels laid over `back` into opaque screen words (colour.h), as blendOver lays them.
void blendRowOver(const Argb* in, ScreenWord* out, std::size_t n, Colour back);

}  // namespace kelvo::raster
