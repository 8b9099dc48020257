#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kelvo::raster {

// The words of the Windows and X file formats at a byte offset; the caller has made sure
// that they lie inside `bytes` (ByteReader does so for a file that may end early).
inline std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(le16(bytes, at)) | std::uint32_t(le16(bytes, at + 2)) << 16;
}

// PNG's words, most significant byte first.
inline std::uint32_t be32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

// Sets the word at a byte offset inside `bytes`.
inline void putLe16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = std::uint8_t(value & 0xFF);
    bytes[at + 1] = std::uint8_t(value >> 8);
}

inline void putLe32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    putLe16(bytes, at, std::uint16_t(value & 0xFFFF));
    putLe16(bytes, at + 2, std::uint16_t(value >> 16));
}

// Adds the word at the end of `out`.
inline void appendLe16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t(value >> 8));
}

inline void appendLe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    appendLe16(out, std::uint16_t(value & 0xFFFF));
    appendLe16(out, std::uint16_t(value >> 16));
}

}  // namespace kelvo::raster
