#pragma once

#include <stdexcept>
#include <string>

#include "raster/translation.h"

namespace kelvo::platform {

inline constexpr const char* kFileNotFound = QT_TRANSLATE_NOOP("FileErrors", "File not found");
inline constexpr const char* kFileAccessDenied =
    QT_TRANSLATE_NOOP("FileErrors", "File access denied");
inline constexpr const char* kReadBeyondEnd =
    QT_TRANSLATE_NOOP("FileErrors", "Read beyond end of file");
inline constexpr const char* kDiskFull = QT_TRANSLATE_NOOP("FileErrors", "Disk full");

// What went wrong, for a program that acts on the failure rather than showing it.
enum class FileFailure { NotFound, AccessDenied, Folder, NotAFile, ReadBeyondEnd, DiskFull, Other };

// The failure one of the standard texts stands for; Other for any other text.
FileFailure failureOfText(const std::string& text);

// The run time's input/output error. what() is the standard text, English, which the error
// box shows in the user's language (shownFileErrorText): "File not found", "File access denied",
// "Read beyond end of file", "Disk full", or a clear text of its own for anything else.
class FileError : public std::runtime_error {
  public:
    explicit FileError(const std::string& text) : FileError(text, failureOfText(text)) {}
    FileError(const std::string& text, FileFailure failure)
        : std::runtime_error(text), failure_(failure) {}
    FileFailure failure() const { return failure_; }

  private:
    FileFailure failure_;
};

// What the error box shows for a file error: its standard text in the user's language.
std::string shownFileErrorText(const FileError& e);

// The box's text for a device, a pipe or anything else that is neither a file nor a folder.
std::string notAFileText(const std::string& path);

// The standard text for an errno value.
std::string fileErrorText(int errnoValue);

// The error for an errno value: its standard text, and a folder told apart.
FileError fileErrorOf(int errnoValue);

}  // namespace kelvo::platform
