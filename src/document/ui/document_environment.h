#pragma once

#include <string>

#include "canvas/editor_state.h"
#include "canvas/pointer.h"
#include "canvas/ui/pending_text.h"
#include "colours/paints.h"
#include "document/document_session.h"
#include "raster/bitmap.h"
#include "selection/clipboard_picture.h"

class QCursor;

namespace kelvo::ui {

class OutlineBlink;

// The status bar's panels: the format, the cell under the pointer, the hot spot and the
// status part of the current hint.
enum class StatusPanel { Format, Cell, HotSpot, Hint };

// The tool bar as a document window sees it: the tools' buttons and pointers.
class ToolButtons {
  public:
    virtual ~ToolButtons() = default;
    virtual const QCursor& cursor(canvas::Pointer pointer) const = 0;
    // The hot-spot tool serves cursors only: for an icon its button is disabled, and gives
    // way to the select tool if it was down.
    virtual void offerHotSpot(bool cursor) = 0;
    // Puts the select button down and makes the select tool current.
    virtual void putSelectButtonDown() = 0;
};

class StatusLine {
  public:
    virtual ~StatusLine() = default;
    virtual void setStatusPanel(StatusPanel panel, const std::string& text) = 0;
};

// The strip below the windows, showing the active document.
class DocumentStrip {
  public:
    virtual ~DocumentStrip() = default;
    virtual void showPaints(const colours::Paints& paints, raster::Colour backColor) = 0;
    virtual void showPreview(const raster::Bitmap& preview) = 0;
    virtual void showPaletteGrid(const raster::Bitmap& grid) = 0;
    virtual void showBackColor(raster::Colour backColor) = 0;
};

// What a document window gets from the frame around it, each part from the one that owns
// it. The document window never sees the frame's widgets.
struct DocumentEnvironment {
    canvas::EditorState& editor;
    const document::DocumentServices& services;
    // The editor's own copy of the last copied selection, shared by every document.
    selection::OwnCopy& ownCopy;
    ToolButtons& tools;
    StatusLine& status;
    DocumentStrip& strip;
    PendingText& text;
    // The frame's commands follow every document's report.
    document::ChangeListener& commandsFollow;
    // The blink of the floating selection's outline, which ticks the active window.
    OutlineBlink& outlineBlink;
};

}  // namespace kelvo::ui
