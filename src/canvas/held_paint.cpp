#include "canvas/held_paint.h"

namespace kelvo::canvas {

// Only an image of 32 bits keeps a paint's alpha; on the others its colour is opaque, and the
// view shows it so.
std::optional<colours::PaintValues> heldPaint(const ToolContext& ctx) {
    colours::Paints paints = ctx.paints;
    if (!ctx.doc.picToUse.bitmap().isScreen())
        paints.leftAlpha = paints.rightAlpha = 0xFF;
    if (ctx.mouse.leftDown)
        return colours::leftPaint(paints, ctx.editor.backColor);
    if (ctx.mouse.rightDown)
        return colours::rightPaint(paints, ctx.editor.backColor);
    return std::nullopt;
}

}  // namespace kelvo::canvas
