// Reads untrusted bytes as a Windows bitmap; what reads must write and read back the same.
#include <algorithm>
#include <cstdint>

#include "raster/bmp_codec.h"

namespace kelvo::fuzz {

namespace {

using raster::Bitmap;

// A short colour table is written out in full, so only its own entries must come back.
bool samePicture(const Bitmap& read, const Bitmap& again) {
    const std::vector<raster::Colour>& table = read.palette();
    return read.width() == again.width() && read.height() == again.height() &&
           read.bitCount() == again.bitCount() && read.indices() == again.indices() &&
           read.colours() == again.colours() && again.palette().size() >= table.size() &&
           std::equal(table.begin(), table.end(), again.palette().begin());
}

void readInput(std::span<const std::uint8_t> input) {
    Bitmap bitmap;
    try {
        bitmap = raster::decodeBmp(input);
    } catch (const raster::BmpFormatError&) {
        return;
    }
    if (!samePicture(bitmap, raster::decodeBmp(raster::encodeBmp(bitmap))))
        __builtin_trap();
}

}  // namespace

}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvo::fuzz::readInput({data, size});
    return 0;
}
