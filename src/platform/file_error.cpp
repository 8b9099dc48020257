/*
 * Maps errno values to the standard English texts and those texts to FileFailure values. The
 * English text serves as the key throughout, and is translated only when shown.
 */
#include "platform/file_error.h"

#include <cerrno>
#include <cstring>

namespace kelvo::platform {

std::string notAFileText(const std::string& path) {
    return raster::fillIn(
        raster::translate("FileErrors",
                          "%1\r\nThis is a device or a pipe, not a file: it cannot be opened."),
        {path});
}

std::string fileErrorText(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
        case ENOTDIR:
            return kFileNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case ELOOP:  // what O_NOFOLLOW gives for a symbolic link
            return kFileAccessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kDiskFull;
        default:
            return std::string("File error: ") + std::strerror(errnoValue);
    }
}

// Compares whole strings, so it needs the untranslated text; a translated one, or one with a path
// added, gives Other.
FileFailure failureOfText(const std::string& text) {
    if (text == kFileNotFound)
        return FileFailure::NotFound;
    if (text == kFileAccessDenied)
        return FileFailure::AccessDenied;
    if (text == kReadBeyondEnd)
        return FileFailure::ReadBeyondEnd;
    if (text == kDiskFull)
        return FileFailure::DiskFull;
    return FileFailure::Other;
}

std::string shownFileErrorText(const FileError& e) {
    return raster::translate("FileErrors", e.what());
}

FileError fileErrorOf(int errnoValue) {
    const std::string text = fileErrorText(errnoValue);
    // EISDIR shares the text "File access denied" with EACCES, so the text alone would give
    // AccessDenied; the errno value is needed to give Folder.
    return {text, errnoValue == EISDIR ? FileFailure::Folder : failureOfText(text)};
}

}  // namespace kelvo::platform
