/*
 * Runs the drag of a rubber band: a held press fixes the start cell and sets an inverting pen as
 * wide as one cell, and moves swap the old band for a new one.
 */
#include "canvas/band_tool.h"

#include "canvas/cell_points.h"
#include "canvas/drag_hints.h"

namespace kelvo::canvas {

void BandTool::press(const ToolContext& ctx) {
    if (!held(ctx.mouse))
        return;
    ctx.host.CommitSelection();
    start_ = downCell(ctx.mouse);
    shown_ = false;
    ctx.view.pen().mode = raster::PenMode::Not;
    ctx.view.pen().width = ctx.doc.format.zoom;
    ctx.host.setViewHint(fromHint(start_));
}

void BandTool::move(const ToolContext& ctx, bool shift) {
    // Has to run before findEnd overwrites end_, since the old band is erased by drawing it again
    // to its old end.
    if (shown_)
        drawBand(ctx);
    findEnd(ctx.mouse, shift);
    drawBand(ctx);
    shown_ = true;
    ctx.host.setViewHint(dragHint());
}

std::string BandTool::dragHint() const {
    return fromToHint(start_, end_);
}

void BandTool::findEnd(const MouseState& mouse, bool shift) {
    const raster::Point down = downCell(mouse);
    end_ = shift ? constrained(start_, down) : down;
}

}  // namespace kelvo::canvas
