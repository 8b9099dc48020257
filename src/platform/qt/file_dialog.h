#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/user_interface.h"

class QWidget;

namespace kelvo::platform {

enum class FileDialogMode { Open, Save };

// The chosen file as an absolute path with "/", or nothing when cancelled. The open dialog
// accepts names of files that do not exist; the save dialog asks before an existing file.
std::optional<std::string> runFileDialog(QWidget* parent, FileDialogMode mode,
                                         const FileDialogRequest& request);
// The existing files chosen, in the same form; none when cancelled.
std::vector<std::string> runFilesDialog(QWidget* parent, const FileDialogRequest& request);
// An existing folder, the request's file name the one offered at start.
std::optional<std::string> runFolderDialog(QWidget* parent, const FileDialogRequest& request);

}  // namespace kelvo::platform
