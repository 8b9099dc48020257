#include <benchmark/benchmark.h>

#include "canvas/canvas_controller.h"
#include "canvas/composition.h"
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

// A document with its view: 48 x 48 at 256 colours and zoom 8 unless given another image.
struct Desk {
    explicit Desk(ToolId tool, int detail = 2)
        : controller(ToolContext{doc, view, paints, mouse, editor, host}, steps, changes) {
        doc.format.setDetail(detail);
        const int size = doc.format.imageSize, bits = doc.format.bitCount;
        std::vector<raster::Colour> palette(std::size_t(1) << bits);
        for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = raster::Colour(i * 0x010101);
        doc.picToUse = raster::Canvas(raster::Bitmap(size, size, bits, palette));
        doc.picMask = raster::Canvas(raster::Bitmap(size, size, 1));
        view = raster::Canvas(raster::Bitmap(doc.format.viewSize, doc.format.viewSize, 24));
        editor.tool = tool;
    }
    // A 256 x 256 image at 32 bits at zoom 2, its pixels of every alpha, painted half
    // transparent; its view of screen words, as the window's.
    static constexpr int kLargest = 256;
    Desk(ToolId tool, std::uint8_t paintAlpha) : Desk(tool) {
        doc.format.imageSize = kLargest;
        doc.format.bitCount = 32;
        doc.format.setZoom(2);
        raster::Bitmap colour(kLargest, kLargest, 32);
        for (int y = 0; y < kLargest; ++y)
            for (int x = 0; x < kLargest; ++x)
                colour.setPixel(x, y, raster::rgb(std::uint8_t(x), std::uint8_t(y), 0x80),
                                std::uint8_t(x ^ y));
        doc.picToUse = raster::Canvas(std::move(colour));
        doc.picMask = raster::Canvas(raster::Bitmap(kLargest, kLargest, 1));
        view = raster::Canvas(raster::Bitmap(doc.format.viewSize, doc.format.viewSize, 32));
        paints.leftColor = raster::rgb(0xFF, 0, 0);
        paints.leftAlpha = paintAlpha;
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

// A drag of 100 mouse events across most of a 32 x 32 view, a few screen pixels apart, as a
// hand moves the mouse: most of them enter a new cell, some stay in one.
void dragAcross(Desk& desk) {
    desk.controller.press(MouseButton::Left, false, 20, 100);
    for (int i = 0; i < kMoves; ++i) desk.controller.move(false, 20 + i * 3, 100 + (i % 10) * 4);
    desk.controller.release(false);
}

// Per move, beside a memset of the view.
void drag(benchmark::State& state, ToolId tool) {
    Desk desk(tool);
    raster::Bitmap scratch(desk.doc.format.viewSize, desk.doc.format.viewSize, 24);
    bench::sideBySide(
        state, [&] { dragAcross(desk); },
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

// The same hand on the largest image, 256 x 256 at 32 bits and zoom 2, painting half
// transparent, beside it on a 32 x 32 image of 16 colours at zoom 10: per move, each stroke
// with its undo step.
void BM_PencilStrokeOnTheLargestImage(benchmark::State& state) {
    Desk largest(ToolId::Pencil, std::uint8_t(0x80));
    Desk small(ToolId::Pencil, 0);
    bench::sideBySide(
        state, [&] { dragAcross(largest); }, [&] { dragAcross(small); }, kMoves, kMoves);
}

// A whole redraw of the largest image's view, composed over the background by alpha and
// enlarged, beside a memset of that view.
void BM_ViewRedrawOfTheLargestImage(benchmark::State& state) {
    Desk desk(ToolId::Pencil, std::uint8_t(0xFF));
    raster::Bitmap& view = desk.view.bitmap();
    bench::sideBySide(
        state,
        [&] {
            const raster::Bitmap cells = composeCells(desk.doc, raster::kWhite, nullptr);
            composeView(desk.view, cells, desk.doc.format.zoom, false);
            benchmark::DoNotOptimize(view.colours().data());
        },
        [&] {
            bench::memsetOf(view.colours().data(), view.colours().size() * sizeof(raster::Colour));
        });
}

BENCHMARK(BM_PencilStroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PencilStrokeOnTheLargestImage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewRedrawOfTheLargestImage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineDrag)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvo::canvas
