/*
 * Chooses the paint by the button flags, testing left first, with the editor's background colour
 * passed in for either button.
 */
#include "canvas/held_paint.h"

namespace kelvo::canvas {

std::optional<colours::PaintValues> heldPaint(const ToolContext& ctx) {
    if (ctx.mouse.leftDown)
        return colours::leftPaint(ctx.paints, ctx.editor.backColor);
    if (ctx.mouse.rightDown)
        return colours::rightPaint(ctx.paints, ctx.editor.backColor);
    return std::nullopt;
}

}  // namespace kelvo::canvas
