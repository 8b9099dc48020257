/*
 * Loads a picture file whole into memory and passes its bytes to the decoder, turning a FileError
 * or PictureError from any step into one PictureError that names the file and the reason.
 */
#include "document/picture_file.h"

#include "platform/file_error.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

std::vector<std::uint8_t> readPictureBytes(platform::FileSystem& files, const std::string& path) {
    std::unique_ptr<platform::ByteFile> file = files.openRead(path);
    const std::uint64_t size = file->size();
    // Checked before the read, so an oversized file is refused without being loaded. A file of
    // exactly the limit still passes, and the shift turns the limit back into megabytes: 160 << 20
    // gives 160.
    if (size > kLargestPictureFileBytes)
        throw platform::PictureError(raster::fillIn(
            raster::translate("PictureFile",
                              "It is larger than the %1 MB a picture file may have."),
            {std::to_string(kLargestPictureFileBytes >> 20)}));
    std::vector<std::uint8_t> bytes = file->read(0, std::size_t(size));
    file->close();
    return bytes;
}

std::string unreadText(const std::string& path, const std::string& reason) {
    return raster::fillIn(raster::translate("PictureFile", "Cannot read the picture \"%1\": %2"),
                          {path, reason});
}

}  // namespace

std::unique_ptr<platform::Picture> readPicture(platform::FileSystem& files,
                                               platform::PictureDecoder& decoder,
                                               const std::string& path) {
    try {
        return decoder.decode(readPictureBytes(files, path));
    } catch (const platform::FileError& e) {
        // A throw from one handler is not caught by the handler beside it, so the path is put into
        // the message once.
        throw platform::PictureError(unreadText(path, platform::shownFileErrorText(e)));
    } catch (const platform::PictureError& e) {
        throw platform::PictureError(unreadText(path, e.what()));
    }
}

}  // namespace kelvo::document
