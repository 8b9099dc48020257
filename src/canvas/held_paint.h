#pragma once

#include <optional>

#include "canvas/tool_host.h"
#include "colours/paints.h"

namespace kelvo::canvas {

// The paint of the button being held, the left one while both are; none while neither is.
std::optional<colours::PaintValues> heldPaint(const ToolContext& ctx);

}  // namespace kelvo::canvas
