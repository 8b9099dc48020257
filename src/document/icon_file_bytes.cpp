/*
 * Loads a whole icon or cursor file into memory, asking for its size first so that the limit
 * applies before memory is taken for the contents.
 */
#include "document/icon_file_bytes.h"

#include "document/document_io.h"
#include "document/file_names.h"
#include "raster/translation.h"

namespace kelvo::document {

std::vector<std::uint8_t> readIconFileBytes(platform::FileSystem& files, const std::string& path) {
    std::unique_ptr<platform::ByteFile> file = files.openRead(path);
    const std::uint64_t size = file->size();
    // A file of exactly 83,886,080 bytes still passes; the message gives that limit as 80.
    if (size > kLargestIconFile)
        throw UnsupportedFileError(raster::fillIn(
            raster::translate("FileRefusal",
                              "%1 is larger than any icon or cursor (%2 MB at most)."),
            {fileNamePart(path), std::to_string(kLargestIconFile >> 20)}));
    std::vector<std::uint8_t> bytes = file->read(0, std::size_t(size));
    file->close();
    return bytes;
}

}  // namespace kelvo::document
