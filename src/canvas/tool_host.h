#pragma once

#include <string>

#include "canvas/editor_state.h"
#include "canvas/mouse_state.h"
#include "colours/paints.h"
#include "document/document.h"
#include "raster/canvas.h"

namespace kelvo::canvas {

// What the tools may ask of the window they paint in, and nothing more.
class ToolHost {
  public:
    virtual ~ToolHost() = default;
    // Stamps a floating selection into the document and drops it; without one it only
    // recomposes the view.
    virtual void CommitSelection() = 0;
    // Forgets a floating selection without stamping it.
    virtual void dropSelection() = 0;
    // Lifts `block` (image cells, end exclusive) out of the document into a floating
    // selection shown over the view, and starts its outline timer.
    virtual void liftSelection(raster::Rect block) = 0;
    virtual void setViewHint(const std::string& hint) = 0;
    virtual void setCellStatus(const std::string& text) = 0;  // status panel 1
    // Starts a pending text: empties the text window's edit box and shows the window.
    virtual void beginText() = 0;
    // Renders the pending text again with the text window's font and text.
    virtual void RenderText() = 0;
};

// Everything a tool works on: the document, the view's picture and the shared state.
struct ToolContext {
    document::Document& doc;
    raster::Canvas& view;
    colours::Paints& paints;
    MouseState& mouse;
    EditorState& editor;
    ToolHost& host;
};

}  // namespace kelvo::canvas
