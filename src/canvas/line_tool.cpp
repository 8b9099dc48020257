#include <string>

#include "canvas/cell_points.h"
#include "canvas/drag_hints.h"
#include "canvas/held_paint.h"
#include "canvas/line_constraint.h"
#include "canvas/tool_steps.h"

namespace kelvo::canvas {

namespace {

void computeEnd(MouseState& mouse, bool shift) {
    const raster::Point down = downCell(mouse);
    const raster::Point end = shift ? constrainedEnd(startCell(mouse), down) : down;
    mouse.endX = end.x;
    mouse.endY = end.y;
}

// With the inverting pen the same band drawn again removes itself.
void drawBand(const ToolContext& ctx) {
    const int zoom = ctx.doc.format.zoom;
    ctx.view.moveTo(viewCentre(startCell(ctx.mouse), zoom));
    ctx.view.lineTo(viewCentre(endCell(ctx.mouse), zoom));
}

// One-pixel lines stop short of their end, so the end cell is set on its own.
void drawLine(raster::Canvas& pic, raster::Point start, raster::Point end, raster::Colour c) {
    pic.pen() = raster::Pen{c, raster::PenMode::Copy, 1};
    pic.setPixel(end, c);
    pic.moveTo(start);
    pic.lineTo(end);
}

}  // namespace

void startBand(const ToolContext& ctx) {
    ctx.host.CommitSelection();
    MouseState& mouse = ctx.mouse;
    mouse.startX = mouse.downX;
    mouse.startY = mouse.downY;
    mouse.bandShown = false;
    ctx.view.pen().mode = raster::PenMode::Not;
    ctx.view.pen().width = ctx.doc.format.zoom;
    ctx.host.setViewHint(fromHint(mouse));
}

void moveBand(const ToolContext& ctx, bool shift) {
    if (ctx.mouse.bandShown)
        drawBand(ctx);
    computeEnd(ctx.mouse, shift);
    drawBand(ctx);
    ctx.mouse.bandShown = true;
    ctx.host.setViewHint(fromToHint(ctx.mouse));
}

// The band stays: the release's redraw recomposes the view from the bitmaps.
void finishLine(const ToolContext& ctx, bool shift) {
    ctx.host.setViewHint("|Draw straight line.");
    computeEnd(ctx.mouse, shift);
    const colours::PaintValues paint = *heldPaint(ctx);
    const raster::Point start = startCell(ctx.mouse);
    const raster::Point end = endCell(ctx.mouse);
    drawLine(ctx.doc.picToUse, start, end, paint.colour);
    drawLine(ctx.doc.picMask, start, end, paint.mask);
}

}  // namespace kelvo::canvas
