#pragma once

#include <stdexcept>
#include <string>

namespace kelvo::platform {

// The run time's input/output error. what() is the standard text that the error box
// shows: "File not found", "File access denied", "Read beyond end of file", "Disk full",
// or a clear text of its own for anything else.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kFileAccessDenied = "File access denied";
inline constexpr const char* kReadBeyondEnd = "Read beyond end of file";
inline constexpr const char* kDiskFull = "Disk full";

// The box's text for a device, a pipe or anything else that is neither a file nor a folder.
std::string notAFileText(const std::string& path);

// The standard text for an errno value.
std::string fileErrorText(int errnoValue);

}  // namespace kelvo::platform
