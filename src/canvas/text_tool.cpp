/*
 * Starts a pending text on one press and moves it on later ones. Whether a text is pending, and
 * where, lies in the shared EditorState rather than in the tool, so textActive alone decides which
 * of the two a press does. The tool writes no pixels itself but leaves the drawing to its host.
 */
#include <memory>

#include "canvas/tool.h"

namespace kelvo::canvas {

namespace {

class TextTool final : public Tool {
  public:
    const ToolDescription& description() const override {
        static constexpr ToolDescription kText{
            .id = ToolId::Text,
            .name = QT_TRANSLATE_NOOP("Tools", "Text"),
            .purpose = QT_TRANSLATE_NOOP("Tools", "Places a text at the cell clicked"),
            .glyph = "text",
            .hint = QT_TRANSLATE_NOOP("Tools", "Text tool"),
            .key = 'T',
            .pointer = Pointer::Arrow,
            .viewHint = QT_TRANSLATE_NOOP("Tools", "|Click to position text."),
            .stepName = QT_TRANSLATE_NOOP("Steps", "text"),
        };
        return kText;
    }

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
        // RenderText is given no position, so the new cell must be in the editor state before the
        // call.
        ctx.host.RenderText();
    }
};

}  // namespace

std::unique_ptr<Tool> makeTextTool() {
    return std::make_unique<TextTool>();
}

}  // namespace kelvo::canvas
