#include <algorithm>
#include <cstdlib>
#include <string>

#include "canvas/cell_points.h"
#include "canvas/drag_hints.h"
#include "canvas/tool_steps.h"
#include "selection/selection_geometry.h"

namespace kelvo::canvas {

namespace {

// The sizes are the corner cells' differences: a one-cell rectangle shows 0x0.
std::string rectangleHint(const MouseState& mouse) {
    return fromToHint(mouse) + "   Size " + std::to_string(std::abs(mouse.startX - mouse.endX)) +
           "x" + std::to_string(std::abs(mouse.startY - mouse.endY));
}

void computeEnd(MouseState& mouse, bool shift) {
    const raster::Point down = downCell(mouse);
    const raster::Point end = shift ? selection::squareEnd(startCell(mouse), down) : down;
    mouse.endX = end.x;
    mouse.endY = end.y;
}

// With the inverting pen the same outline drawn again removes itself.
void drawOutline(const ToolContext& ctx) {
    const auto points =
        selection::bandOutline(startCell(ctx.mouse), endCell(ctx.mouse), ctx.doc.format.zoom);
    ctx.view.polyline(points);
}

raster::Rect cellsBetween(raster::Point a, raster::Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

}  // namespace

void moveRectangle(const ToolContext& ctx, bool shift) {
    ctx.host.dropSelection();
    if (ctx.mouse.bandShown)
        drawOutline(ctx);
    computeEnd(ctx.mouse, shift);
    drawOutline(ctx);
    ctx.mouse.bandShown = true;
    ctx.host.setViewHint(rectangleHint(ctx.mouse));
}

// The outline stays: lifting the block recomposes the view from the bitmaps.
void finishRectangle(const ToolContext& ctx, bool shift) {
    computeEnd(ctx.mouse, shift);
    ctx.host.liftSelection(cellsBetween(startCell(ctx.mouse), endCell(ctx.mouse)));
    ctx.host.setViewHint("|Draw rectangular selection.");
}

}  // namespace kelvo::canvas
