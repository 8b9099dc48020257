#pragma once

#include <cstdint>
#include <span>

namespace kelvo::raster {

// Little-endian numbers at offsets of a byte span, refusing any read past its end.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t size() const { return bytes_.size(); }
    bool holds(std::uint64_t offset, std::uint64_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    // Each throws BmpFormatError when the value lies past the end.
    std::uint8_t u8(std::uint64_t offset) const { return bytes(offset, 1)[0]; }
    std::uint16_t u16(std::uint64_t offset) const;
    std::uint32_t u32(std::uint64_t offset) const;
    std::int32_t i32(std::uint64_t offset) const { return std::int32_t(u32(offset)); }
    std::span<const std::uint8_t> bytes(std::uint64_t offset, std::uint64_t length) const;

  private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace kelvo::raster
