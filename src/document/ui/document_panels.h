#pragma once

#include "colours/paints.h"
#include "document/document.h"
#include "document/ui/document_environment.h"
#include "raster/bitmap.h"

namespace kelvo::ui {

// Shows the active document around its window: the format and hot spot in the status line,
// the paints, the 1:1 preview, the palette grid and the background in the bottom strip.
// `cells` is the document composed at 1:1, so the preview never shows the view's grid.
void showDocumentPanels(const DocumentEnvironment& env, const document::Document& doc,
                        const colours::Paints& paints, const raster::Bitmap& cells);

}  // namespace kelvo::ui
