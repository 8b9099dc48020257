#pragma once

#include <functional>

#include "document/document.h"
#include "raster/bitmap.h"
#include "selection/floating_selection.h"

namespace kelvo::selection {

// The editor's own copy of the last copied selection, shared by every document: the
// system clipboard carries only the colour pixels.
struct OwnCopy {
    raster::Bitmap colour;
    raster::Bitmap mask;
};

// Wider or taller pictures are refused by Paste.
inline constexpr int kLargestPaste = 100;

// Whether the clipboard's picture is still the editor's own last copy: the same size, and
// equal colours at floor(sqrt(w*h)) points drawn by `randomBelow(n)` (x first, then y).
bool isOwnCopy(const raster::Bitmap& picture, const raster::Bitmap& own,
               const std::function<int(int)>& randomBelow);

// Whether a picture has the document's bit depth and, entry for entry, its colour table.
bool matchesDocumentPalette(const raster::Bitmap& picture, const document::Document& doc);

// The picture floating at the image's top-left corner: with the own copy's mask when it is
// that copy, else fully opaque.
FloatingSelection pastedSelection(const raster::Bitmap& picture, const raster::Bitmap* ownMask);

}  // namespace kelvo::selection
