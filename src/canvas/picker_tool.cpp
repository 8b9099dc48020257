#include <memory>

#include "canvas/cell_points.h"
#include "canvas/tool.h"

namespace kelvo::canvas {

namespace {

// A held press takes the cell's colour, or transparency, as the button's paint.
class PickerTool final : public Tool {
  public:
    const ToolDescription& description() const override {
        static constexpr ToolDescription kPicker{
            .id = ToolId::ColourPicker,
            .name = QT_TRANSLATE_NOOP("Tools", "Color picker"),
            .purpose = QT_TRANSLATE_NOOP("Tools",
                                         "Takes a cell's color as the paint of the button pressed"),
            .glyph = "eyedropper",
            .hint = QT_TRANSLATE_NOOP("Tools", "Color picker"),
            .key = 'K',
            .pointer = Pointer::Eyedropper,
            .viewHint = QT_TRANSLATE_NOOP("Tools", "|Click to pick color from canvas."),
            .stepName = QT_TRANSLATE_NOOP("Steps", "change"),
        };
        return kPicker;
    }

    // A right press while the left button holds the mouse captured can land outside the
    // image, where there is no colour to pick.
    void press(const ToolContext& ctx) override {
        const raster::Point cell = downCell(ctx.mouse);
        const raster::Canvas& pic = ctx.doc.picToUse;
        if (!held(ctx.mouse) || !pic.bitmap().contains(cell.x, cell.y))
            return;
        const bool left = ctx.mouse.leftDown;
        if (pic.bitmap().isScreen()) {
            const auto button = left ? colours::MouseButton::Left : colours::MouseButton::Right;
            colours::choosePaint(ctx.paints, button, pic.bitmap().argbPixel(cell.x, cell.y));
            return;
        }
        bool& isBack = left ? ctx.paints.leftIsBack : ctx.paints.rightIsBack;
        raster::Colour& colour = left ? ctx.paints.leftColor : ctx.paints.rightColor;
        isBack = ctx.doc.picMask.pixel(cell) == raster::kWhite;
        if (!isBack)
            colour = pic.pixel(cell);
    }
};

}  // namespace

std::unique_ptr<Tool> makePickerTool() {
    return std::make_unique<PickerTool>();
}

}  // namespace kelvo::canvas
