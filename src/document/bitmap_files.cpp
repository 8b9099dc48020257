#include "document/bitmap_files.h"

#include "raster/bmp_codec.h"

namespace kelvo::document {

raster::Bitmap loadBitmapFile(platform::FileSystem& files, const std::string& path) {
    return raster::decodeBmp(files.readAll(path));
}

void saveBitmapFile(platform::FileSystem& files, const std::string& path,
                    const raster::Bitmap& bitmap) {
    const std::vector<std::uint8_t> bytes = raster::encodeBmp(bitmap);
    std::unique_ptr<platform::ByteFile> file = files.create(path);
    file->write(0, bytes);
    file->close();
}

}  // namespace kelvo::document
