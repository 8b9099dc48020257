#include <memory>

#include "canvas/tool.h"

namespace kelvo::canvas {

namespace {

class TextTool final : public Tool {
  public:
    Pointer pointer() const override { return Pointer::Arrow; }
    const char* hint() const override { return "|Click to position text."; }
    const char* stepName() const override { return "text"; }

    // A new text starts at the image's top-left corner, not where the user clicked; later
    // clicks move it.
    void press(const ToolContext& ctx) override {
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
};

}  // namespace

std::unique_ptr<Tool> makeTextTool() {
    return std::make_unique<TextTool>();
}

}  // namespace kelvo::canvas
