#include "canvas/cell_points.h"
#include "canvas/tool_steps.h"

namespace kelvo::canvas {

// A right press while the left button holds the mouse captured can land outside the
// image, where there is no colour to pick.
void pickColour(const ToolContext& ctx) {
    const raster::Point cell = downCell(ctx.mouse);
    const raster::Canvas& pic = ctx.doc.picToUse;
    if (!pic.bitmap().contains(cell.x, cell.y))
        return;
    const bool left = ctx.mouse.leftDown;
    bool& isBack = left ? ctx.paints.leftIsBack : ctx.paints.rightIsBack;
    raster::Colour& colour = left ? ctx.paints.leftColor : ctx.paints.rightColor;
    isBack = ctx.doc.picMask.pixel(cell) == raster::kWhite;
    if (!isBack)
        colour = pic.pixel(cell);
}

}  // namespace kelvo::canvas
