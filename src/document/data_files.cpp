/*
 * Builds paths under the home folder and reads one of the two default palettes from its own offset
 * in defpal.dat.
 */
#include "document/data_files.h"

#include <algorithm>

namespace kelvo::document {

std::string dataFilePath(const std::string& homeDir, const char* name) {
    return homeDir + "/" + name;
}

PaletteBytes readDefaultPalette(platform::FileSystem& files, const std::string& path,
                                std::uint8_t bitCount) {
    std::unique_ptr<platform::ByteFile> file = files.openRead(path);
    const bool full = bitCount == 8;
    const std::vector<std::uint8_t> bytes =
        file->read(full ? kPalette256Offset : kPalette16Offset, full ? 1024 : 64);
    file->close();
    // Zeroed first, since a 4-bit read asks for just 64 of the 1024 bytes.
    PaletteBytes palette{};
    std::copy(bytes.begin(), bytes.end(), palette.begin());
    return palette;
}

}  // namespace kelvo::document
