#pragma once

#include "app/cli/program_mode.h"

namespace kelvo::app {

// --export-theme NAME DIR FILE...: writes DIR/NAME (an X cursor theme) and DIR/NAME-windows
// (a Windows scheme) from the cursor files, each FILE a cursor, ROLE=FILE, or a folder of
// cursors (a Windows scheme's roles taken from its install.inf). What was written and the
// theme's check go to the output; refusals to the error output. The exit status is 0 once
// written, 2 for an unreadable file, a folder without cursors or an unknown role.
ProgramMode exportThemeMode();

}  // namespace kelvo::app
