/*
 * Stores the pressed cell as the document's hot spot and leaves the bitmaps alone. Only the press
 * acts, since the inherited move and release steps are empty, so dragging on leaves the hot spot
 * at the cell of the press.
 */
#include <memory>

#include "canvas/tool.h"

namespace kelvo::canvas {

namespace {

// Its button is enabled while the active document is a cursor.
class HotSpotTool final : public Tool {
  public:
    const ToolDescription& description() const override {
        static constexpr ToolDescription kHotSpot{
            .id = ToolId::HotSpot,
            .name = QT_TRANSLATE_NOOP("Tools", "Hot spot"),
            .purpose = QT_TRANSLATE_NOOP("Tools", "Sets the cursor's hot spot to the cell clicked"),
            .glyph = "hotspot",
            .hint = QT_TRANSLATE_NOOP("Tools", "Hot spot"),
            .key = 'H',
            .pointer = Pointer::Cross,
            .viewHint = QT_TRANSLATE_NOOP("Tools", "|Click to set hot-spot position."),
            .stepName = QT_TRANSLATE_NOOP("Steps", "hot spot"),
        };
        return kHotSpot;
    }

    void press(const ToolContext& ctx) override {
        // The mouse state already holds image cells, so no division by the zoom is needed, and
        // either button sets the same point.
        ctx.doc.hotSpotX = ctx.mouse.downX;
        ctx.doc.hotSpotY = ctx.mouse.downY;
    }
};

}  // namespace

std::unique_ptr<Tool> makeHotSpotTool() {
    return std::make_unique<HotSpotTool>();
}

}  // namespace kelvo::canvas
