#pragma once

#include "canvas/tool_host.h"

namespace kelvo::canvas {

// The mouse protocol every tool shares: view positions to cells, the button flags, the
// modified flag, the status text, and what every press and release does around the
// current tool's own step. The view widget only translates its events into these calls.
class CanvasController {
  public:
    explicit CanvasController(ToolContext context) : ctx_(context) {}

    void press(MouseButton button, bool shift, int x, int y);
    void move(bool shift, int x, int y);
    void release(bool shift);

  private:
    ToolContext ctx_;
};

}  // namespace kelvo::canvas
