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
            .name = "Hot spot",
            .purpose = "Sets the cursor's hot spot to the cell clicked",
            .glyph = "hotspot",
            .hint = "Hot spot",
            .key = 'H',
            .pointer = Pointer::Cross,
            .viewHint = "|Click to set hot-spot position.",
            .stepName = "hot spot",
        };
        return kHotSpot;
    }

    void press(const ToolContext& ctx) override {
        ctx.doc.hotSpotX = ctx.mouse.downX;
        ctx.doc.hotSpotY = ctx.mouse.downY;
    }
};

}  // namespace

std::unique_ptr<Tool> makeHotSpotTool() {
    return std::make_unique<HotSpotTool>();
}

}  // namespace kelvo::canvas
