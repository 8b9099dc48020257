#pragma once

#include "canvas/redraw.h"
#include "colours/paints.h"
#include "document/document.h"
#include "document/ui/document_environment.h"
#include "raster/bitmap.h"
#include "raster/canvas.h"

namespace kelvo::ui {

class SelectionController;
class SideWindows;
class ViewWidget;

// What one document shows: its view, composed from the document with the grid, and around
// its window the format and hot spot in the status line, the paints, the 1:1 preview, the
// palette grid and the background in the bottom strip.
class DocumentDisplay {
  public:
    DocumentDisplay(const DocumentEnvironment& env, const document::Document& doc,
                    const colours::Paints& paints, raster::Canvas& picture, ViewWidget& view,
                    SelectionController& selection, SideWindows& side)
        : env_(env),
          doc_(doc),
          paints_(paints),
          picture_(picture),
          view_(view),
          selection_(selection),
          side_(side) {}

    // Nothing is drawn while the document loads.
    void redraw(canvas::Redraw how);
    // The preview and the panels alone.
    void showPreviewAndPanels();
    // As redraw, with a pending text drawn again for this window, as it may have been drawn
    // for another.
    void showInFull();
    // The Try cursor window takes the image again after every change.
    void followEdits();

  private:
    // The document composed at 1:1 with a pending text, so the preview never shows the grid.
    raster::Bitmap composeCells() const;
    void showPreviewAndPanels(const raster::Bitmap& cells);
    void showPanels(const raster::Bitmap& cells);

    const DocumentEnvironment& env_;
    const document::Document& doc_;
    const colours::Paints& paints_;
    raster::Canvas& picture_;
    ViewWidget& view_;
    SelectionController& selection_;
    SideWindows& side_;
};

}  // namespace kelvo::ui
