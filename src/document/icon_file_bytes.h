#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kelvo::document {

// The most bytes an icon or cursor file is read for: more than the largest family the
// reader takes (kLargestFamilyPixels at 32 bits with their masks and headers), so that a
// mistaken file (a disk image named x.cur) is refused before it fills the memory.
inline constexpr std::uint64_t kLargestIconFile = 80u << 20;

// The bytes of the icon or cursor file at `path`. A file over kLargestIconFile throws
// UnsupportedFileError without being read; what cannot be read throws platform::FileError.
std::vector<std::uint8_t> readIconFileBytes(platform::FileSystem& files, const std::string& path);

}  // namespace kelvo::document
