/*
 * Paints a freehand stroke into three canvases side by side: the document's colour bitmap, its
 * mask and the enlarged view. The press gives each canvas its pen and current point, and moves and
 * the release draw on from there, so neither works without a press before it. The paint is read at
 * the press alone and then travels in the pens.
 */
#include <memory>

#include "canvas/cell_points.h"
#include "canvas/held_paint.h"
#include "canvas/tool.h"

namespace kelvo::canvas {

namespace {

using Paint = std::optional<colours::PaintValues>;

void startColour(raster::Canvas& pic, raster::Point cell, const Paint& paint) {
    pic.pen().mode = raster::PenMode::Copy;
    pic.pen().width = 1;
    pic.moveTo(cell);
    // With no button held the pen is placed but keeps its old colour, and no pixel changes.
    if (!paint)
        return;
    pic.pen().colour = paint->colour;
    pic.pen().alpha = paint->alpha;
    pic.setPixel(cell, paint->colour, paint->alpha);
}

// The mask pen writes white or black whatever its colour, so the stroke needs no colour.
void startMask(raster::Canvas& mask, raster::Point cell, const Paint& paint) {
    mask.pen().width = 1;
    mask.moveTo(cell);
    if (!paint)
        return;
    const bool transparent = paint->mask == raster::kWhite;
    mask.pen().mode = transparent ? raster::PenMode::White : raster::PenMode::Black;
    mask.setPixel(cell, paint->mask);
}

void startView(raster::Canvas& view, raster::Point centre, int zoom, const Paint& paint) {
    view.pen().mode = raster::PenMode::Copy;
    // One cell is zoom view pixels wide, so a pen of that width drawn between cell centres covers
    // whole cells.
    view.pen().width = zoom;
    view.moveTo(centre);
    if (!paint)
        return;
    view.pen().colour = paint->view;
    // A line back to its own starting point makes the wide pen mark the pressed cell before any
    // move.
    view.lineTo(centre);
}

// The press prepares the three pens and, with a button held, marks the cell.
class PencilTool final : public Tool {
  public:
    const ToolDescription& description() const override {
        static constexpr ToolDescription kPencil{
            .id = ToolId::Pencil,
            .name = QT_TRANSLATE_NOOP("Tools", "Pencil"),
            .purpose = QT_TRANSLATE_NOOP("Tools", "Paints the cells the pointer passes over"),
            .glyph = "pencil",
            .hint = QT_TRANSLATE_NOOP("Tools", "Pencil"),
            .key = 'P',
            .pointer = Pointer::Pencil,
            .viewHint = QT_TRANSLATE_NOOP("Tools", "|Freehand line"),
            .stepName = QT_TRANSLATE_NOOP("Steps", "pencil stroke"),
        };
        return kPencil;
    }

    void press(const ToolContext& ctx) override {
        const raster::Point cell = downCell(ctx.mouse);
        const int zoom = ctx.doc.format.zoom;
        const Paint paint = heldPaint(ctx);
        startColour(ctx.doc.picToUse, cell, paint);
        startMask(ctx.doc.picMask, cell, paint);
        startView(ctx.view, viewCentre(cell, zoom), zoom, paint);
    }

    void move(const ToolContext& ctx, bool) override {
        const raster::Point cell = downCell(ctx.mouse);
        // Each line starts where the last one ended, which joins cells the mouse skipped. Going
        // from column 2 to column 5 sets 2, 3 and 4 here; 5 is set as the start of the next line
        // or by the release.
        ctx.doc.picToUse.lineTo(cell);
        ctx.doc.picMask.lineTo(cell);
        ctx.view.lineTo(viewCentre(cell, ctx.doc.format.zoom));
    }

    // One-pixel lines stop short of their end, so the last cell is set on its own.
    void release(const ToolContext& ctx, bool) override {
        const raster::Point cell = downCell(ctx.mouse);
        raster::Canvas& pic = ctx.doc.picToUse;
        pic.lineTo(cell);
        pic.setPixel(cell, pic.pen().colour, pic.pen().alpha);
        raster::Canvas& mask = ctx.doc.picMask;
        mask.lineTo(cell);
        // The mask pen carries no colour of its own, so the last cell's value is recovered from
        // the mode that startMask chose.
        const bool white = mask.pen().mode == raster::PenMode::White;
        mask.setPixel(cell, white ? raster::kWhite : raster::kBlack);
    }
};

}  // namespace

std::unique_ptr<Tool> makePencilTool() {
    return std::make_unique<PencilTool>();
}

}  // namespace kelvo::canvas
