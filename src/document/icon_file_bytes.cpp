#include "document/icon_file_bytes.h"

#include "document/document_io.h"
#include "document/file_names.h"

namespace kelvo::document {

std::vector<std::uint8_t> readIconFileBytes(platform::FileSystem& files, const std::string& path) {
    std::unique_ptr<platform::ByteFile> file = files.openRead(path);
    const std::uint64_t size = file->size();
    if (size > kLargestIconFile)
        throw UnsupportedFileError(fileNamePart(path) + " is larger than any icon or cursor (" +
                                   std::to_string(kLargestIconFile >> 20) + " MB at most).");
    std::vector<std::uint8_t> bytes = file->read(0, std::size_t(size));
    file->close();
    return bytes;
}

}  // namespace kelvo::document
