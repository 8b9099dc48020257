#include "document/bitmap_import.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "document/bitmap_files.h"
#include "document/detail.h"
#include "document/document_io.h"
#include "document/temp_bitmaps.h"
#include "raster/bmp_codec.h"
#include "raster/byte_order.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

constexpr std::size_t kColourTableOffset = 54;

// A short colour table leaves the higher indices black, as a full table of the file
// would have to say something for them.
void padPalette(raster::Bitmap& picture) {
    std::vector<raster::Colour> palette = picture.palette();
    palette.resize(std::size_t(1) << picture.bitCount(), raster::kBlack);
    picture.setPalette(std::move(palette));
}

void removeTempBitmaps(const TempNames& temp, platform::FileSystem& files) {
    for (const std::string* path : {&temp.body, &temp.mask, &temp.palette})
        if (files.fileExists(*path))
            files.remove(*path);
}

// The document's colour table is the one its colour bitmap file carries.
void takeColourTable(Document& doc, const raster::Bitmap& picture) {
    const std::vector<std::uint8_t> bytes = raster::encodeBmp(picture);
    const auto tableBytes = std::size_t(detailInfo(doc.format.detail).colourTableBytes);
    const auto table = bytes.begin() + std::ptrdiff_t(kColourTableOffset);
    std::copy(table, table + std::ptrdiff_t(tableBytes), doc.palette.begin());
}

// Width at 18, height at 22 and bits per pixel at 28 of a file with the usual headers; a
// file too short for them is left for the reader to refuse as damaged.
bool headerNamesAnImportFormat(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 30)
        return true;
    const std::int32_t width = std::int32_t(raster::le32(bytes, 18));
    const std::int32_t height = std::int32_t(raster::le32(bytes, 22));
    const int bits = raster::le16(bytes, 28);
    // Wide enough that a width of INT32_MIN negates without overflow.
    const std::int64_t side = width;
    return (height == side || height == -side) && detailFor(width, bits).has_value();
}

}  // namespace

std::optional<int> importDetail(const raster::Bitmap& picture) {
    if (picture.width() != picture.height())
        return std::nullopt;
    return detailFor(picture.width(), picture.bitCount());
}

raster::Bitmap readImportPicture(platform::FileSystem& files, const std::string& path) {
    const std::vector<std::uint8_t> bytes = files.readAll(path);
    // The header decides first, so a bitmap of a depth the reader does not take (16 or 32
    // bits, say) gets the same answer as any other picture of a wrong format.
    if (!headerNamesAnImportFormat(bytes))
        throw DocumentError(raster::translate("BitmapImport", kInvalidPictureMessage));
    raster::Bitmap picture = raster::decodeBmp(bytes);
    if (!importDetail(picture))
        throw DocumentError(raster::translate("BitmapImport", kInvalidPictureMessage));
    return picture;
}

void importPicture(Document& doc, platform::FileSystem& files, FileForm& fileForm,
                   raster::Bitmap picture) {
    const int detail = *importDetail(picture);
    padPalette(picture);
    removeTempBitmaps(doc.temp, files);
    doc.format.setDetail(detail);
    const int size = doc.format.imageSize;
    doc.picToUse.setBitmap(picture);
    doc.picMask.setBitmap(raster::Bitmap(size, size, 1));
    replaceTempBitmap(files, doc.temp.body, doc.picToUse.bitmap());
    replaceTempBitmap(files, doc.temp.mask, doc.picMask.bitmap());
    takeColourTable(doc, picture);
    buildPaletteGrid(files, fileForm, doc, doc.palette);
}

void exportPicture(const Document& doc, platform::FileSystem& files, const std::string& path) {
    saveBitmapFile(files, path, doc.picToUse.bitmap());
}

}  // namespace kelvo::document
