/*
 * Turns a drag into a rectangle of cells and has the host lift that block out as a floating
 * selection. While the mouse moves, the band from start_ to end_ is only drawn on the view; the
 * document is not changed until the release hands the block over. BandTool keeps the two corner
 * cells that the outline, the hint and the lifted block all use.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "canvas/band_tool.h"
#include "canvas/drag_hints.h"
#include "selection/selection_geometry.h"

namespace kelvo::canvas {

namespace {

// Takes the corners in either order. The added 1 makes the end exclusive, as liftSelection
// expects: cells (5,2) and (3,6) give {3, 2, 6, 7}, a block 3 wide and 5 high, and the same cell
// twice gives a block of one cell.
raster::Rect cellsBetween(raster::Point a, raster::Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

// An inverting rectangle while dragging, a floating selection on release.
class SelectTool final : public BandTool {
  public:
    const ToolDescription& description() const override {
        static constexpr ToolDescription kSelect{
            .id = ToolId::Select,
            .name = QT_TRANSLATE_NOOP("Tools", "Select"),
            .purpose = QT_TRANSLATE_NOOP(
                "Tools", "Lifts a rectangle of the image out as a floating selection"),
            .glyph = "select",
            .hint = QT_TRANSLATE_NOOP("Tools", "Select tool"),
            .key = 'S',
            .pointer = Pointer::Cross,
            .viewHint = QT_TRANSLATE_NOOP("Tools", "|Draw rectangular selection."),
            .stepName = QT_TRANSLATE_NOOP("Steps", "selection"),
        };
        return kSelect;
    }

    void move(const ToolContext& ctx, bool shift) override {
        // An earlier floating selection is forgotten, not stamped, once a new drag moves, and
        // before the shared band step runs.
        ctx.host.dropSelection();
        BandTool::move(ctx, shift);
    }

    // The outline stays: lifting the block recomposes the view from the bitmaps.
    void release(const ToolContext& ctx, bool shift) override {
        // The block below is built from end_, so the end has to be settled first.
        findEnd(ctx.mouse, shift);
        ctx.host.liftSelection(cellsBetween(start_, end_));
        ctx.host.setViewHint(raster::translate("Tools", hint()));
    }

  private:
    raster::Point constrained(raster::Point start, raster::Point down) const override {
        return selection::squareEnd(start, down);
    }
    void drawBand(const ToolContext& ctx) const override {
        ctx.view.polyline(selection::bandOutline(start_, end_, ctx.doc.format.zoom));
    }
    // The sizes are the corner cells' differences: a one-cell rectangle shows 0x0.
    std::string dragHint() const override {
        return fromToHint(start_, end_) +
               raster::fillIn(raster::translate("Tools", "   Size %1x%2"),
                              {std::to_string(std::abs(start_.x - end_.x)),
                               std::to_string(std::abs(start_.y - end_.y))});
    }
};

}  // namespace

std::unique_ptr<Tool> makeSelectTool() {
    return std::make_unique<SelectTool>();
}

}  // namespace kelvo::canvas
