/*
 * Assembles little-endian numbers byte by byte, so the machine's own byte order does not matter.
 * Every read goes through bytes(), which throws before touching data out of range.
 */
#include "raster/byte_reader.h"

#include "raster/bmp_codec.h"

namespace kelvo::raster {

std::span<const std::uint8_t> ByteReader::bytes(std::uint64_t offset, std::uint64_t length) const {
    if (!holds(offset, length))
        throw BmpFormatError("The bitmap file is incomplete.");
    return bytes_.subspan(std::size_t(offset), std::size_t(length));
}

std::uint16_t ByteReader::u16(std::uint64_t offset) const {
    const auto b = bytes(offset, 2);
    return std::uint16_t(b[0] | b[1] << 8);
}

std::uint32_t ByteReader::u32(std::uint64_t offset) const {
    const auto b = bytes(offset, 4);
    // Widened first, because shifting a promoted int by 24 could reach its sign bit.
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

}  // namespace kelvo::raster
