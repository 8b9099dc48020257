#pragma once

#include "canvas/editor_state.h"
#include "canvas/pointer.h"
#include "canvas/tool_host.h"
#include "raster/translation.h"

namespace kelvo::canvas {

// Who a tool is, for the tool bar, the keys and the view: all of it given by its class.
// Its texts are English, marked for the translators, and shown in the user's language.
struct ToolDescription {
    ToolId id;             // its number, which also names its button "B<number>"
    const char* name;      // what assistive technology calls its button
    const char* purpose;   // what it does, for assistive technology
    const char* glyph;     // the picture on its button
    const char* hint;      // its button's hint
    char key;              // the letter that chooses it, 0 for none
    Pointer pointer;       // the view's pointer while it is current
    const char* viewHint;  // the view's hint while it is current
    const char* stepName;  // what Undo and Redo call the change of a press to its release
    bool offered = true;   // its button can be clicked
};

// One painting tool: its description and its own step of a press, a move and a release.
// CanvasController runs what every tool shares around them; moves and the release reach a
// tool only while a paint button is held.
class Tool {
  public:
    virtual ~Tool() = default;
    virtual const ToolDescription& description() const = 0;
    virtual void press(const ToolContext& ctx) = 0;
    virtual void move(const ToolContext&, bool /*shift*/) {}
    virtual void release(const ToolContext&, bool /*shift*/) {}

    Pointer pointer() const { return description().pointer; }
    const char* hint() const { return description().viewHint; }
    const char* stepName() const { return description().stepName; }
};

inline bool held(const MouseState& mouse) {
    return mouse.leftDown || mouse.rightDown;
}

}  // namespace kelvo::canvas
