#pragma once

#include "document/document.h"
#include "raster/geometry.h"
#include "selection/floating_selection.h"

namespace kelvo::selection {

// Lifts `block` (image cells, end exclusive) out of the document: the selection gets its
// colours in the document's own bit depth and palette and its mask, and the block becomes
// transparent in the document (black colour, white mask). Cells of the block outside the
// image float as transparent.
FloatingSelection liftBlock(document::Document& doc, raster::Rect block);

// Stamps the selection into the document at (selX, selY): its opaque pixels take its
// colour (the nearest palette entry) and mask 0; its transparent ones and any part outside
// the image leave the document as it was.
void stampSelection(document::Document& doc, const FloatingSelection& selection);

}  // namespace kelvo::selection
