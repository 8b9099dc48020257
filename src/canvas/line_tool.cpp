#include <memory>

#include "canvas/band_tool.h"
#include "canvas/cell_points.h"
#include "canvas/held_paint.h"
#include "canvas/line_constraint.h"

namespace kelvo::canvas {

namespace {

// One-pixel lines stop short of their end, so the end cell is set on its own.
void drawLine(raster::Canvas& pic, raster::Point start, raster::Point end, raster::Colour c,
              std::uint8_t alpha = 0xFF) {
    pic.pen() = raster::Pen{c, raster::PenMode::Copy, 1, alpha};
    pic.setPixel(end, c, alpha);
    pic.moveTo(start);
    pic.lineTo(end);
}

// A rubber band on the view while dragging, the line into the bitmaps on release.
class LineTool final : public BandTool {
  public:
    const ToolDescription& description() const override {
        static constexpr ToolDescription kLine{
            .id = ToolId::Line,
            .name = QT_TRANSLATE_NOOP("Tools", "Line"),
            .purpose =
                QT_TRANSLATE_NOOP("Tools", "Draws a straight line from the press to the release"),
            .glyph = "line",
            .hint = QT_TRANSLATE_NOOP("Tools", "Line"),
            .key = 'L',
            .pointer = Pointer::Cross,
            .viewHint = QT_TRANSLATE_NOOP("Tools", "|Draw straight line."),
            .stepName = QT_TRANSLATE_NOOP("Steps", "line"),
        };
        return kLine;
    }

    // The band stays: the release's redraw recomposes the view from the bitmaps.
    void release(const ToolContext& ctx, bool shift) override {
        ctx.host.setViewHint(hint());
        findEnd(ctx.mouse, shift);
        const colours::PaintValues paint = *heldPaint(ctx);
        drawLine(ctx.doc.picToUse, start_, end_, paint.colour, paint.alpha);
        drawLine(ctx.doc.picMask, start_, end_, paint.mask);
    }

  private:
    raster::Point constrained(raster::Point start, raster::Point down) const override {
        return constrainedEnd(start, down);
    }
    void drawBand(const ToolContext& ctx) const override {
        const int zoom = ctx.doc.format.zoom;
        ctx.view.moveTo(viewCentre(start_, zoom));
        ctx.view.lineTo(viewCentre(end_, zoom));
    }
};

}  // namespace

std::unique_ptr<Tool> makeLineTool() {
    return std::make_unique<LineTool>();
}

}  // namespace kelvo::canvas
