#include <memory>

#include "canvas/tool.h"

namespace kelvo::canvas {

namespace {

class HotSpotTool final : public Tool {
  public:
    Pointer pointer() const override { return Pointer::Cross; }
    const char* hint() const override { return "|Click to set hot-spot position."; }
    const char* stepName() const override { return "hot spot"; }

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
