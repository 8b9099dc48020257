#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "raster/bitmap.h"

namespace kelvo::document {

// A Windows bitmap file read or written through the byte-file layer; a write that fails
// leaves the file it would replace as it was. A damaged file
// throws raster::BmpFormatError, a file failure platform::FileError.
raster::Bitmap loadBitmapFile(platform::FileSystem& files, const std::string& path);
void saveBitmapFile(platform::FileSystem& files, const std::string& path,
                    const raster::Bitmap& bitmap);
// A temporary bitmap, a scratch copy of what the document holds, not waited for. A save
// writes it in place and takes its rows from the bytes returned; an import or an undo,
// which may change its format, replaces it through a staged copy.
std::vector<std::uint8_t> saveTempBitmap(platform::FileSystem& files, const std::string& path,
                                         const raster::Bitmap& bitmap);
void replaceTempBitmap(platform::FileSystem& files, const std::string& path,
                       const raster::Bitmap& bitmap);

}  // namespace kelvo::document
