#include "canvas/tool_steps.h"

namespace kelvo::canvas {

void setHotSpot(const ToolContext& ctx) {
    ctx.doc.hotSpotX = ctx.mouse.downX;
    ctx.doc.hotSpotY = ctx.mouse.downY;
    ctx.host.UpdatePreview();
}

}  // namespace kelvo::canvas
