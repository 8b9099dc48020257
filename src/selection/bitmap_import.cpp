/*
 * Replaces a document's picture with one loaded from a bitmap file, and saves the picture on
 * export. readImportPicture throws for a picture that importDetail can't place, and importPicture
 * relies on that check. The import pads the palette, switches the document's format, installs the
 * picture with a new mask, saves both to the temp paths, and finally rebuilds the colour table and
 * the palette grid.
 */
#include "selection/bitmap_import.h"

#include <algorithm>
#include <optional>

#include "document/bitmap_files.h"
#include "document/detail.h"
#include "document/document_io.h"
#include "document/temp_bitmaps.h"
#include "raster/bmp_codec.h"

namespace kelvo::selection {

namespace {

// A BMP file starts with a 14-byte file header and a 40-byte info header, and the colour table
// follows them.
constexpr std::size_t kColourTableOffset = 54;

// A short colour table leaves the higher indices black, as a full table of the file
// would have to say something for them.
void padPalette(raster::Bitmap& picture) {
    std::vector<raster::Colour> palette = picture.palette();
    // A 4-bit picture ends up with 1 << 4 = 16 entries; resize would also cut a longer palette to
    // that length.
    palette.resize(std::size_t(1) << picture.bitCount(), raster::kBlack);
    picture.setPalette(std::move(palette));
}

void removeTempBitmaps(const document::TempNames& temp, platform::FileSystem& files) {
    for (const std::string* path : {&temp.body, &temp.mask, &temp.palette})
        if (files.fileExists(*path))
            files.remove(*path);
}

// The document's colour table is the one its colour bitmap file carries.
void takeColourTable(document::Document& doc, const raster::Bitmap& picture) {
    const std::vector<std::uint8_t> bytes = raster::encodeBmp(picture);
    // The length follows the document's current detail, so setDetail must already have run for
    // this picture. doc.palette must have room for that many bytes.
    const auto tableBytes = std::size_t(document::detailInfo(doc.format.detail).colourTableBytes);
    const auto table = bytes.begin() + std::ptrdiff_t(kColourTableOffset);
    std::copy(table, table + std::ptrdiff_t(tableBytes), doc.palette.begin());
}

}  // namespace

std::optional<int> importDetail(const raster::Bitmap& picture) {
    if (picture.width() != picture.height())
        return std::nullopt;
    return document::detailFor(picture.width(), picture.bitCount());
}

raster::Bitmap readImportPicture(platform::FileSystem& files, const std::string& path) {
    raster::Bitmap picture = document::loadBitmapFile(files, path);
    if (!importDetail(picture))
        throw document::DocumentError(kInvalidPictureMessage);
    return picture;
}

void importPicture(document::Document& doc, platform::FileSystem& files, const std::string& homeDir,
                   raster::Bitmap picture) {
    // Dereferenced unchecked: the caller must pass a picture for which importDetail returns a
    // value.
    const int detail = *importDetail(picture);
    padPalette(picture);
    removeTempBitmaps(doc.temp, files);
    // Must come before imageSize is read below, because the new mask takes its size from the new
    // format.
    doc.format.setDetail(detail);
    const int size = doc.format.imageSize;
    doc.picToUse.setBitmap(picture);
    doc.picMask.setBitmap(raster::Bitmap(size, size, 1));
    doc.modified = true;
    document::saveBitmapFile(files, doc.temp.body, doc.picToUse.bitmap());
    document::saveBitmapFile(files, doc.temp.mask, doc.picMask.bitmap());
    takeColourTable(doc, picture);
    // Comes after takeColourTable, since it is given the table just copied into doc.palette.
    document::buildPaletteGrid(files, homeDir, doc, doc.palette);
}

// Writes the colour bitmap only; the mask is not exported.
void exportPicture(const document::Document& doc, platform::FileSystem& files,
                   const std::string& path) {
    document::saveBitmapFile(files, path, doc.picToUse.bitmap());
}

}  // namespace kelvo::selection
