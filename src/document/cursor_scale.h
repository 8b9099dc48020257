#pragma once

#include <span>

#include "document/cursor_image.h"

namespace kelvo::document {

// The pointer size a desktop asks for at a screen scale (1, 1.5, 2...): 32 pixels times it.
int desktopCursorSize(double scale);

// The image libXcursor loads from the X cursor file of `images` for a desktop that asks for
// `size`: of the file's sizes the one nearest to it, the smaller of two as near (the file
// lists the smaller first). The images may come in any order; the index is into them, of
// the first given of its size as the file keeps it. `images` must not be empty.
std::size_t xcursorChoice(std::span<const CursorImage> images, int size);

// The image a desktop shows at `scale`.
const CursorImage& imageAtScale(std::span<const CursorImage> images, double scale);

}  // namespace kelvo::document
