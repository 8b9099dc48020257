#pragma once

#include "document/document.h"
#include "raster/bitmap.h"
#include "selection/selection_picture.h"

namespace kelvo::selection {

// The document at 1:1 over `back`, as the preview shows it.
raster::Bitmap documentPreview(const document::Document& doc, raster::Colour back);
// Lays the selection's cells over a preview with their top-left cell at `at`, clipped.
void overlaySelection(raster::Bitmap& preview, const SelectionCells& cells, raster::Point at);

// The preview during a drag. The document under a floating selection rarely changes while
// it is dragged, so its picture over the background is kept while the document and the
// background stay the same, and only the selection is laid over it again on each move.
class DragPreview {
  public:
    const raster::Bitmap& at(const document::Document& doc, const SelectionCells& cells,
                             raster::Point place, raster::Colour back);

  private:
    raster::Bitmap colours_;
    raster::Bitmap mask_;
    raster::Colour back_ = 0;
    raster::Bitmap base_;
    raster::Bitmap preview_;
};

}  // namespace kelvo::selection
