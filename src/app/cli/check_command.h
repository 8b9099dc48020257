#pragma once

#include "app/cli/program_mode.h"

namespace kelvo::app {

// --check [--json | --sarif] FILE...: checks every file and writes the reports to the
// output as text, as one JSON document or as a SARIF 2.1.0 log; unreadable files go to the
// error output in text mode. The exit status is 0 when nothing was found, 1 with findings,
// 2 when a file could not be read.
ProgramMode checkMode();

}  // namespace kelvo::app
