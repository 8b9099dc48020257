#pragma once

#include "canvas/pointer.h"
#include "canvas/tool_host.h"

namespace kelvo::canvas {

// One painting tool: its own step of a press, a move and a release, its pointer and its
// hint. CanvasController runs what every tool shares around them; moves and the release
// reach a tool only while a paint button is held.
class Tool {
  public:
    virtual ~Tool() = default;
    virtual void press(const ToolContext& ctx) = 0;
    virtual void move(const ToolContext&, bool /*shift*/) {}
    virtual void release(const ToolContext&, bool /*shift*/) {}
    virtual Pointer pointer() const = 0;
    // The view's hint while the tool is current.
    virtual const char* hint() const = 0;
    // What Undo and Redo call the change of a press to its release.
    virtual const char* stepName() const { return "change"; }
};

inline bool held(const MouseState& mouse) {
    return mouse.leftDown || mouse.rightDown;
}

}  // namespace kelvo::canvas
