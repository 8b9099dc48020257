#pragma once

#include <cstddef>

namespace kelvo::app {

// A file of the editor's own beside the running program: `inBuild` in the program's folder,
// as a build places it, or `installed`, its path from the folder of an installed KelvoEdit.
// Writes the first of the two that access(2) allows for `mode` into `path` (of `size` bytes);
// false when neither is there. Uses the C library alone, as the program's entry does.
bool findOwnFile(const char* inBuild, const char* installed, int mode, char* path,
                 std::size_t size);

}  // namespace kelvo::app
