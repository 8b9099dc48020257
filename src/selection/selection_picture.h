#pragma once

#include "document/document.h"
#include "raster/bitmap.h"
#include "selection/floating_selection.h"

namespace kelvo::selection {

// Which grid a composed selection picture carries. A new selection (select tool, Paste)
// gets the view's grid lines clipped to it; a drag step gets lines that stop one pixel
// short of the picture's far edges.
enum class SelectionGrid { View, Drag };

// The selection as it lies over the view at (selX, selY) times zoom: the view's pixels
// under it, AND its mask stretched, OR its colour stretched, then the grid in black.
// The parts lying outside the view start black; they are never seen.
raster::Bitmap composeSelectionPicture(const raster::Bitmap& view,
                                       const FloatingSelection& selection,
                                       const document::Format& format, SelectionGrid grid);

// The preview at 1:1 during a drag: the document over `back`, with the selection at its
// place, clipped to the image. No pending text.
raster::Bitmap previewWithSelection(const document::Document& doc,
                                    const FloatingSelection& selection, raster::Colour back);

}  // namespace kelvo::selection
