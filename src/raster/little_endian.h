#pragma once

#include <cstdint>
#include <span>

namespace kelvo::raster {

// The words of the Windows and X file formats at a byte offset; the caller has made sure
// that they lie inside `bytes` (ByteReader does so for a file that may end early).
inline std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(le16(bytes, at)) | std::uint32_t(le16(bytes, at + 2)) << 16;
}

}  // namespace kelvo::raster
