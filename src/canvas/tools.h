#pragma once

#include "canvas/tool_host.h"

namespace kelvo::canvas {

// The current tool's own step of a press, a move and a release; CanvasController runs the
// protocol all tools share around them.
void pressTool(const ToolContext& ctx);
void moveTool(const ToolContext& ctx, bool shift);
void releaseTool(const ToolContext& ctx, bool shift);

}  // namespace kelvo::canvas
