#pragma once

#include <string>
#include <vector>

#include "document/cursor_theme.h"

namespace kelvo::document {

// What an export tells its user, a line each: where the two forms were written, the cursors
// the Windows scheme leaves out, what of an earlier export is left, and the theme's check.
std::vector<std::string> exportReport(const ExportedTheme& exported, const CursorTheme& theme);

}  // namespace kelvo::document
