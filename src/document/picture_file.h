#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/picture.h"

namespace kelvo::document {

// The largest picture file read: a picture of the largest size kept uncompressed, at 16 bits
// a channel, with room for what programs add around it.
inline constexpr std::uint64_t kLargestPictureFileBytes = std::uint64_t{160} << 20;

// The picture in the file at `path`. Throws platform::PictureError with a message that names
// the file: one that cannot be read (its FileError's text), is larger than
// kLargestPictureFileBytes, or that `decoder` refuses.
std::unique_ptr<platform::Picture> readPicture(platform::FileSystem& files,
                                               platform::PictureDecoder& decoder,
                                               const std::string& path);

}  // namespace kelvo::document
