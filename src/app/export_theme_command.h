#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kelvo::app {

// The program's --export-theme mode, run before any window exists: "--export-theme NAME
// DIR FILE..." writes DIR/NAME (an X cursor theme) and DIR/NAME-windows (a Windows scheme)
// from the cursor files, each FILE a cursor, ROLE=FILE, or a folder of cursors (a Windows
// scheme's roles taken from its install.inf). What was written and the theme's check go to
// `out`; refusals to `err`. Returns 0 once written, 2 for an unreadable file, a folder
// without cursors, an unknown role or a bad option; nothing when not asked to export.
std::optional<int> runExportThemeCommand(const std::vector<std::string>& arguments,
                                         platform::FileSystem& files, std::ostream& out,
                                         std::ostream& err);

}  // namespace kelvo::app
