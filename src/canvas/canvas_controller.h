#pragma once

#include <optional>

#include "canvas/tool_set.h"
#include "document/change_report.h"
#include "document/edit_steps.h"

namespace kelvo::canvas {

// The mouse protocol every tool shares: view positions to cells, the button flags, the
// status text, and what every press and release does around the current tool's own step.
// A press to its release is one undo step, which marks the document modified whatever it
// does; a press holding no paint button is one at once. A press and a release are each
// reported once; what the moves between them paint is reported with the release. The view
// widget only translates its events into these calls.
class CanvasController {
  public:
    CanvasController(ToolContext context, document::EditSteps& steps,
                     document::ChangeReport& changes)
        : ctx_(context), steps_(steps), changes_(changes) {}

    void press(MouseButton button, bool shift, int x, int y);
    void move(bool shift, int x, int y);
    void release(bool shift);
    // Ends a press whose release has not come (it may have gone to another window), with
    // its step, so nothing else meets that step half made.
    void endHeldPress();
    bool pressHeld() const { return held(ctx_.mouse); }
    // The current tool, whose pointer and hint the view shows.
    const Tool& currentTool() const { return tools_.tool(ctx_.editor.tool); }

  private:
    Tool& current() { return tools_.tool(ctx_.editor.tool); }

    void endStep();

    ToolContext ctx_;
    document::EditSteps& steps_;
    document::ChangeReport& changes_;
    ToolSet tools_;
    // The step of the press being held.
    std::optional<document::Transaction> press_;
};

}  // namespace kelvo::canvas
