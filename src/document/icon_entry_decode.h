#pragma once

#include <optional>

#include "document/icon_directory.h"
#include "raster/icon_picture.h"

namespace kelvo::document {

// The picture of one sound entry, and its parts at the depths the editor edits; none for
// an image the editor can only keep as stored (run-length or JPEG compressed). A PNG that
// libpng cannot read throws raster::PngFormatError.
std::optional<raster::IconPicture> decodeIconEntry(const IconEntry& entry);

}  // namespace kelvo::document
