#pragma once

#include <string>

#include "canvas/composition.h"
#include "canvas/editor_state.h"
#include "canvas/pointer.h"
#include "colours/paints.h"
#include "document/document_session.h"
#include "document/temp_names.h"
#include "platform/file_system.h"
#include "platform/user_interface.h"
#include "raster/bitmap.h"
#include "selection/clipboard_picture.h"

class QCursor;

namespace kelvo::ui {

// The status bar's panels: the format, the cell under the pointer, the hot spot and the
// status part of the current hint.
enum class StatusPanel { Format, Cell, HotSpot, Hint };

// What a document window may ask of the frame that holds it. The frame implements it; the
// document window never sees the frame's widgets.
class FrameServices {
  public:
    virtual ~FrameServices() = default;

    virtual canvas::EditorState& editor() = 0;
    virtual platform::UserInterface& ui() = 0;
    virtual platform::FileSystem& files() = 0;
    virtual document::TempNamePool& temps() = 0;
    virtual const QCursor& cursor(canvas::Pointer pointer) = 0;

    // The tool bar.
    virtual void setHotSpotButtonEnabled(bool enabled) = 0;
    virtual bool hotSpotButtonDown() = 0;
    // Puts the select button down and makes the select tool current.
    virtual void putSelectButtonDown() = 0;
    virtual void startSelectionTimer() = 0;
    virtual void refreshCommands() = 0;

    // The status bar and the bottom strip.
    virtual void setStatusPanel(StatusPanel panel, const std::string& text) = 0;
    virtual void showPaints(const colours::Paints& paints) = 0;
    virtual void showPreview(const raster::Bitmap& preview) = 0;
    virtual void showPaletteGrid(const raster::Bitmap& grid) = 0;
    virtual void showBackColourSwatch() = 0;

    // The editor's own copy of the last copied selection, shared by every document.
    virtual selection::OwnCopy& ownCopy() = 0;

    // The pending text's work pictures while a text is pending, else null.
    virtual const canvas::TextOverlay* pendingText() = 0;
    virtual void beginText() = 0;
    virtual void RenderText() = 0;

    // What the document's session shares with every other.
    virtual const document::SessionServices& sessionServices() = 0;
};

}  // namespace kelvo::ui
