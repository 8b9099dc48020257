/*
 * Checks each read against the span before it happens: the 16- and 32-bit readers fetch exactly
 * their bytes through bytes(), which throws on a short file, so le16 and le32 index from 0.
 */
#include "raster/byte_reader.h"

#include "raster/bmp_codec.h"
#include "raster/byte_order.h"
#include "raster/translation.h"

namespace kelvo::raster {

std::span<const std::uint8_t> ByteReader::bytes(std::uint64_t offset, std::uint64_t length) const {
    if (!holds(offset, length))
        throw BmpFormatError(translate("BmpCodec", "The bitmap file is incomplete."));
    return bytes_.subspan(std::size_t(offset), std::size_t(length));
}

std::uint16_t ByteReader::u16(std::uint64_t offset) const {
    return le16(bytes(offset, 2), 0);
}

std::uint32_t ByteReader::u32(std::uint64_t offset) const {
    return le32(bytes(offset, 4), 0);
}

}  // namespace kelvo::raster
