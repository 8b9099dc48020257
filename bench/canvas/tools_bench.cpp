#include <benchmark/benchmark.h>

#include "canvas/canvas_controller.h"
#include "document/edit_steps.h"
#include "side_by_side.h"

namespace kelvo::canvas {
namespace {

constexpr int kMoves = 100;

class NoHost : public ToolHost {
  public:
    void CommitSelection() override {}
    void dropSelection() override {}
    void liftSelection(raster::Rect) override {}
    void setViewHint(const std::string&) override {}
    void setCellStatus(const std::string&) override {}
    void beginText() override {}
    void RenderText() override {}
};

// A 48 x 48 document at zoom 8 with its view.
struct Desk {
    explicit Desk(ToolId tool)
        : controller(ToolContext{doc, view, paints, mouse, editor, host}, steps, changes) {
        doc.format.setDetail(2);
        const int size = doc.format.imageSize;
        std::vector<raster::Colour> palette(256);
        for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = raster::Colour(i * 0x010101);
        doc.picToUse = raster::Canvas(raster::Bitmap(size, size, 8, palette));
        doc.picMask = raster::Canvas(raster::Bitmap(size, size, 1));
        view = raster::Canvas(raster::Bitmap(doc.format.viewSize, doc.format.viewSize, 24));
        editor.tool = tool;
    }

    document::Document doc;
    document::EditHistory history;
    document::ChangeReport changes{doc, steps};
    document::EditSteps steps{doc, history, changes, [](const document::EditStep&) {}};
    raster::Canvas view;
    colours::Paints paints;
    MouseState mouse;
    EditorState editor;
    NoHost host;
    CanvasController controller;
};

// A drag of 100 mouse events across most of the view, a few screen pixels apart, as a
// hand moves the mouse: most of them enter a new cell, some stay in one. Per move, beside a
// memset of the view.
void drag(benchmark::State& state, ToolId tool) {
    Desk desk(tool);
    raster::Bitmap scratch(desk.doc.format.viewSize, desk.doc.format.viewSize, 24);
    bench::sideBySide(
        state,
        [&] {
            desk.controller.press(MouseButton::Left, false, 20, 100);
            for (int i = 0; i < kMoves; ++i)
                desk.controller.move(false, 20 + i * 3, 100 + (i % 10) * 4);
            desk.controller.release(false);
        },
        [&] {
            bench::memsetOf(scratch.colours().data(),
                            scratch.colours().size() * sizeof(raster::Colour));
        },
        kMoves);
}

void BM_PencilStroke(benchmark::State& state) {
    drag(state, ToolId::Pencil);
}
void BM_LineDrag(benchmark::State& state) {
    drag(state, ToolId::Line);
}

BENCHMARK(BM_PencilStroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineDrag)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvo::canvas
