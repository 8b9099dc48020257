#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kelvo::app {

// The program's --check mode, run before any window exists: with "--check" among
// `arguments` (the program's name left out) every other argument is a file to check, its
// report written to `out` as text or, with "--json", as one JSON document; unreadable files
// and usage errors go to `err` (text only). Returns the exit status, or nothing when the
// arguments do not ask for a check.
std::optional<int> runCheckCommand(const std::vector<std::string>& arguments,
                                   platform::FileSystem& files, std::ostream& out,
                                   std::ostream& err);

}  // namespace kelvo::app
