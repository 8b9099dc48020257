#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"

namespace kelvo::document {

// Clears what saves of the file at `path` that stopped before they ended left beside it, as
// a kill or a power cut leaves them: its staged copies of this user's go, and so does a
// backup copy that holds what the file holds, or that is cut short. What a save under way in
// another editor holds is left. Returns the backup copy left, which may hold all that is left
// of the file's earlier content; empty when none is.
std::optional<std::string> settleLeftovers(platform::FileSystem& files, const std::string& path);

}  // namespace kelvo::document
