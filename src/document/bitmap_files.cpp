/*
 * Joins the BMP codec to the file layer. Each write encodes the whole bitmap in memory first, so a
 * failure to encode leaves the file on disk untouched.
 */
#include "document/bitmap_files.h"

#include "document/staged_file.h"
#include "raster/bmp_codec.h"

namespace kelvo::document {

raster::Bitmap loadBitmapFile(platform::FileSystem& files, const std::string& path) {
    return raster::decodeBmp(files.readAll(path));
}

void saveBitmapFile(platform::FileSystem& files, const std::string& path,
                    const raster::Bitmap& bitmap) {
    replaceFile(files, path, raster::encodeBmp(bitmap));
}

std::vector<std::uint8_t> saveTempBitmap(platform::FileSystem& files, const std::string& path,
                                         const raster::Bitmap& bitmap) {
    // Encoded once, so the caller gets the very bytes handed to the file and need not read them
    // back.
    std::vector<std::uint8_t> bytes = raster::encodeBmp(bitmap);
    files.writeScratch(path, bytes);
    return bytes;
}

void replaceTempBitmap(platform::FileSystem& files, const std::string& path,
                       const raster::Bitmap& bitmap) {
    replaceScratchFile(files, path, raster::encodeBmp(bitmap));
}

}  // namespace kelvo::document
