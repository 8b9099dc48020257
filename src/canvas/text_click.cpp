#include "canvas/tool_steps.h"

namespace kelvo::canvas {

// A new text starts at the image's top-left corner, not where the user clicked; later
// clicks move it.
void clickText(const ToolContext& ctx) {
    EditorState& editor = ctx.editor;
    if (!editor.textActive) {
        ctx.host.beginText();
        editor.textActive = true;
        editor.textX = 0;
        editor.textY = 0;
        return;
    }
    editor.textX = ctx.mouse.downX;
    editor.textY = ctx.mouse.downY;
    ctx.host.RenderText();
}

}  // namespace kelvo::canvas
