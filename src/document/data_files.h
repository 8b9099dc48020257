#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kelvo::document {

inline constexpr const char* kDefaultPaletteFile = "defpal.dat";
inline constexpr const char* kFileFormFile = "fileform.dat";

// defpal.dat: the 16-colour palette at 0 (64 bytes), the 256-colour one at 64 (1024 bytes).
inline constexpr std::uint64_t kPalette16Offset = 0;
inline constexpr std::uint64_t kPalette256Offset = 64;
inline constexpr std::uint64_t kDefPalSize = 1088;

// fileform.dat: templates and the pixel rows of the two palette grids (bottom row first).
inline constexpr std::uint64_t kBitmapHeaderTemplateOffset = 8;  // 54 bytes
inline constexpr std::uint64_t kIconHeaderTemplateOffset = 62;   // 62 bytes
inline constexpr std::uint64_t kGrid16Offset = 180;              // 192 x 48 at 4 bits
inline constexpr std::uint64_t kGrid256Offset = 4788;            // 192 x 192 at 8 bits
inline constexpr std::size_t kGrid16Bytes = 4608;
inline constexpr std::size_t kGrid256Bytes = 36864;
inline constexpr std::uint64_t kFileFormSize = 41652;
inline constexpr int kGridWidth = 192;

// HomeDir + "/" + name.
std::string dataFilePath(const std::string& homeDir, const char* name);

// The document's colour table: 1024 raw bytes (blue, green, red, reserved per entry), of
// which only the first 64 count for a 16-colour document.
using PaletteBytes = std::array<std::uint8_t, 1024>;

// The default palette of `bitCount` (4 or 8) bits from the defpal.dat at `path`; the rest of
// the table is zero.
PaletteBytes readDefaultPalette(platform::FileSystem& files, const std::string& path,
                                std::uint8_t bitCount);

}  // namespace kelvo::document
