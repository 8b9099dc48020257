/*
 * Routes a press, a move or a release to the step of the tool selected in the editor state. Moves
 * and releases pass only while the mouse state shows the left or right button down; a press makes
 * that test tool by tool. The button must therefore still be recorded as down when releaseTool
 * runs, or the tool's finishing step is skipped.
 */
#include "canvas/tools.h"

#include "canvas/tool_steps.h"

namespace kelvo::canvas {

namespace {

bool held(const MouseState& mouse) {
    return mouse.leftDown || mouse.rightDown;
}

}  // namespace

// With neither paint button down, Text, Pencil and HotSpot still get the press, while the band
// tools and the colour picker ignore it.
void pressTool(const ToolContext& ctx) {
    switch (ctx.editor.tool) {
        case ToolId::Text:
            clickText(ctx);
            break;
        case ToolId::Line:
        case ToolId::Select:
            if (held(ctx.mouse))
                startBand(ctx);
            break;
        case ToolId::Pencil:
            startStroke(ctx);
            break;
        case ToolId::ColourPicker:
            if (held(ctx.mouse))
                pickColour(ctx);
            break;
        case ToolId::HotSpot:
            setHotSpot(ctx);
            break;
        case ToolId::Filler:
            break;
    }
}

void moveTool(const ToolContext& ctx, bool shift) {
    if (!held(ctx.mouse))
        return;
    switch (ctx.editor.tool) {
        case ToolId::Line:
            moveBand(ctx, shift);
            break;
        case ToolId::Pencil:
            extendStroke(ctx);
            break;
        case ToolId::Select:
            moveRectangle(ctx, shift);
            break;
        // Nothing to follow up for these: Text, ColourPicker and HotSpot act on the press alone.
        case ToolId::Text:
        case ToolId::Filler:
        case ToolId::ColourPicker:
        case ToolId::HotSpot:
            break;
    }
}

void releaseTool(const ToolContext& ctx, bool shift) {
    if (!held(ctx.mouse))
        return;
    switch (ctx.editor.tool) {
        case ToolId::Line:
            finishLine(ctx, shift);
            break;
        case ToolId::Pencil:
            finishStroke(ctx);
            break;
        case ToolId::Select:
            finishRectangle(ctx, shift);
            break;
        case ToolId::Text:
        case ToolId::Filler:
        case ToolId::ColourPicker:
        case ToolId::HotSpot:
            break;
    }
}

}  // namespace kelvo::canvas
