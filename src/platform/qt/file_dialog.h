#pragma once

#include <optional>
#include <string>

#include "platform/user_interface.h"

class QWidget;

namespace kelvo::platform {

enum class FileDialogMode { Open, Save };

// The chosen file as an absolute path with "/", or nothing when cancelled. The open dialog
// accepts names of files that do not exist; the save dialog asks before an existing file.
std::optional<std::string> runFileDialog(QWidget* parent, FileDialogMode mode,
                                         const FileDialogRequest& request);

}  // namespace kelvo::platform
