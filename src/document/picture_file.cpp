#include "document/picture_file.h"

#include "platform/file_error.h"

namespace kelvo::document {

namespace {

std::vector<std::uint8_t> readPictureBytes(platform::FileSystem& files, const std::string& path) {
    std::unique_ptr<platform::ByteFile> file = files.openRead(path);
    const std::uint64_t size = file->size();
    if (size > kLargestPictureFileBytes)
        throw platform::PictureError("It is larger than the " +
                                     std::to_string(kLargestPictureFileBytes >> 20) +
                                     " MB a picture file may have.");
    std::vector<std::uint8_t> bytes = file->read(0, std::size_t(size));
    file->close();
    return bytes;
}

}  // namespace

std::unique_ptr<platform::Picture> readPicture(platform::FileSystem& files,
                                               platform::PictureDecoder& decoder,
                                               const std::string& path) {
    try {
        return decoder.decode(readPictureBytes(files, path));
    } catch (const platform::FileError& e) {
        throw platform::PictureError("Cannot read the picture \"" + path + "\": " + e.what());
    } catch (const platform::PictureError& e) {
        throw platform::PictureError("Cannot read the picture \"" + path + "\": " + e.what());
    }
}

}  // namespace kelvo::document
