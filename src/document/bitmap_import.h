#pragma once

#include <optional>
#include <string>

#include "document/document.h"
#include "document/file_form.h"
#include "platform/file_system.h"
#include "raster/bitmap.h"
#include "raster/translation.h"

namespace kelvo::document {

inline constexpr const char* kInvalidPictureMessage = QT_TRANSLATE_NOOP(
    "BitmapImport",
    "Invalid picture.\r\nPlease load 32x32(16c) or 32x32(256c) or 48x48(256c) picture.");

// The detail a picture imports as: 4-bit 32x32 is 0, 8-bit 32x32 is 1, 8-bit 48x48 is 2.
std::optional<int> importDetail(const raster::Bitmap& picture);

// The picture of a bitmap file in one of the three formats. Another size or depth throws
// DocumentError(kInvalidPictureMessage), a damaged file raster::BmpFormatError,
// a file failure platform::FileError; none of them touches anything.
raster::Bitmap readImportPicture(platform::FileSystem& files, const std::string& path);

// Makes `picture` (one readImportPicture accepted) the document's whole image, fully
// opaque, in the picture's format and colour table, and rebuilds the temporary bitmaps.
// Kind, file name and hot spot stay. The document counts as changed, so closing it offers
// to save the new image. A file failure throws platform::FileError with what was done
// kept, as a half-rebuilt document is still the imported one.
void importPicture(Document& doc, platform::FileSystem& files, FileForm& fileForm,
                   raster::Bitmap picture);

// Writes the colour bitmap, at the document's depth and colour table, under `path` as
// given; the mask is not part of it.
void exportPicture(const Document& doc, platform::FileSystem& files, const std::string& path);

}  // namespace kelvo::document
