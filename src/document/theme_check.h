#pragma once

#include <span>
#include <vector>

#include "document/cursor_image.h"
#include "document/cursor_roles.h"
#include "document/cursor_theme.h"
#include "document/icon_check.h"

namespace kelvo::document {

// The faults of one cursor's sizes: a hot spot more than a pixel away from where the 32x32
// image's (or else the smallest's) falls once scaled to its size, and no 32x32, 48x48 or
// 64x64 image for screens at 100%, 150% and 200%. One image at the first size gets no
// hot-spot findings.
std::vector<Finding> checkCursorSizes(std::span<const CursorImage> images);
// Its hot-spot findings alone, each naming its image by its index in `images`.
std::vector<Finding> checkCursorHotSpots(std::span<const CursorImage> images);

// A finding for each role without a cursor, in the roles' order.
std::vector<Finding> checkThemeRoles(std::span<const CursorRole> roles);

// Both for a whole theme, each cursor's findings led by the file it came from.
std::vector<Finding> checkTheme(const CursorTheme& theme);

}  // namespace kelvo::document
