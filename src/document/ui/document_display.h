#pragma once

#include "canvas/mouse_state.h"
#include "canvas/redraw.h"
#include "colours/paints.h"
#include "document/change_report.h"
#include "document/document.h"
#include "document/ui/document_environment.h"
#include "raster/bitmap.h"
#include "raster/canvas.h"

namespace kelvo::ui {

class ImageStrip;
class SideWindows;
class ViewWidget;

// What one document shows: its view, composed from the document with the grid, the strip
// of its images below it, and around its window the format and hot spot in the status line,
// the paints, the 1:1 preview, the palette grid and the background in the bottom strip. It
// follows the document's report.
class DocumentDisplay {
  public:
    DocumentDisplay(const DocumentEnvironment& env, const document::Document& doc,
                    const colours::Paints& paints, const canvas::MouseState& mouse,
                    raster::Canvas& picture, ViewWidget& view, ImageStrip& strip, SideWindows& side)
        : env_(env),
          doc_(doc),
          paints_(paints),
          mouse_(mouse),
          picture_(picture),
          view_(view),
          strip_(strip),
          side_(side) {}

    // Shows what the report says changed, composing the view at most once. While a press
    // is held the view shows the tool's own marks, so it is composed at the next report.
    void follow(const document::Changes& changes, bool pressHeld);
    // Nothing is drawn while the document loads.
    void redraw(canvas::Redraw how);
    // As redraw, with a pending text drawn again for this window, as it may have been drawn
    // for another.
    void showInFull();
    // The preview and the panels alone.
    void showPreviewAndPanels();

  private:
    // The Try cursor window takes the image again.
    void followEdits();
    // The document composed at 1:1 with a pending text, so the preview never shows the grid.
    raster::Bitmap composeCells() const;
    void showPreviewAndPanels(const raster::Bitmap& cells);
    void showPanels(const raster::Bitmap& cells);
    // Assistive technology reads the view as the image, its size and the cell under the
    // pointer.
    void nameView();

    const DocumentEnvironment& env_;
    const document::Document& doc_;
    const colours::Paints& paints_;
    const canvas::MouseState& mouse_;
    raster::Canvas& picture_;
    ViewWidget& view_;
    ImageStrip& strip_;
    SideWindows& side_;
    // A report came while a press was held.
    bool viewBehind_ = false;
};

}  // namespace kelvo::ui
