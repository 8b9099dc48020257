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

// Whether a picture has the document's bit depth and, entry for entry, its colour table; always
// for an image of 24 or 32 bits, which has none.
bool matchesDocumentPalette(const raster::Bitmap& picture, const document::Document& doc);

// The picture as an image of `imageBits` bits takes it: one of 32 bits keeps a picture's
// alpha; the others take its colours alone, as they take every picture.
raster::Bitmap pictureForImage(const raster::Bitmap& picture, int imageBits);

// The picture floating at the image's top-left corner: with the own copy's mask when it is
// that copy, else fully opaque but where a picture of 32 bits has alpha 0.
FloatingSelection pastedSelection(const raster::Bitmap& picture, const raster::Bitmap* ownMask);

}  // namespace kelvo::selection
