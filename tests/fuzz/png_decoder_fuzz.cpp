// Decodes untrusted bytes as a PNG; what decodes must encode and decode to the same pixels.
#include <cstdint>

#include "raster/png_codec.h"

namespace kelvo::fuzz {

namespace {

// The largest picture a fuzz input may make, kept small so each run stays quick.
constexpr raster::PngLimits kLimits{2048, std::uint64_t{1} << 22};

void readInput(std::span<const std::uint8_t> input) {
    raster::PngPicture picture;
    try {
        picture = raster::decodePng(input, kLimits);
    } catch (const raster::PngFormatError&) {
        return;
    }
    if (!(raster::decodePng(raster::encodePngRgba(picture.rgba)).rgba == picture.rgba))
        __builtin_trap();
}

}  // namespace

}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvo::fuzz::readInput({data, size});
    return 0;
}
