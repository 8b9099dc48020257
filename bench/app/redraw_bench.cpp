#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>
#include <cstring>
#include <filesystem>
#include <functional>

#include "app/document_windows.h"
#include "app/main_form.h"
#include "bare_view_widget.h"
#include "canvas/ui/view_widget.h"
#include "document/ui/child_form.h"
#include "platform/file_system.h"
#include "platform/qt/qt_settings_store.h"
#include "scripted_form_runner.h"
#include "scripted_user_interface.h"
#include "selection/ui/selection_image.h"
#include "side_by_side.h"

namespace {

namespace fs = std::filesystem;
using namespace kelvo;

// A frame in a scratch start-up directory with one 48x48 256-colour icon open.
struct Editor {
    Editor() {
        std::string pattern = (fs::temp_directory_path() / "kelvo-bench-XXXXXX").string();
        home = mkdtemp(pattern.data());
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(fs::path(KELVO_RUN_DIR) / name, home / name);
        fs::current_path(home);
        settings = std::make_unique<platform::QtSettingsStore>(
            QString::fromStdString((home / "settings.ini").string()));
        frame = std::make_unique<ui::TMainForm>(ui::Platform{ui, files, forms, *settings},
                                                std::vector<std::string>{});
        frame->show();
        doc = frame->documents().create();
        doc->CreateNew(document::Kind::Icon, 2, (home / "bench.ico").string());
    }
    ~Editor() {
        frame.reset();
        fs::remove_all(home);
    }
    fs::path home;
    platform::PosixFileSystem files;
    platform::ScriptedUserInterface ui;
    platform::ScriptedFormRunner forms{ui};
    std::unique_ptr<platform::QtSettingsStore> settings;
    std::unique_ptr<ui::TMainForm> frame;
    ui::TChildForm* doc = nullptr;
};

// Made in main, inside the application's lifetime.
Editor* theEditor = nullptr;
Editor& editor() {
    return *theEditor;
}

// A memset of the view's own pixels, the machine's limit for writing the view once.
void memsetTheView() {
    const raster::Bitmap& view = editor().doc->viewPicture().bitmap();
    bench::memsetOf(const_cast<raster::Colour*>(view.colours().data()),
                    view.colours().size() * sizeof(raster::Colour));
}

void RedrawViewOnly(benchmark::State& state) {
    ui::TChildForm* doc = editor().doc;
    bench::sideBySide(
        state, [&] { doc->RedrawView(canvas::Redraw::ViewOnly); }, memsetTheView);
}
BENCHMARK(RedrawViewOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);

void RedrawViewWithPreviewAndPalette(benchmark::State& state) {
    ui::TChildForm* doc = editor().doc;
    bench::sideBySide(
        state, [&] { doc->RedrawView(canvas::Redraw::ViewAndPanels); }, memsetTheView);
}
BENCHMARK(RedrawViewWithPreviewAndPalette)->UseManualTime()->Unit(benchmark::kMicrosecond);

void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

constexpr int kMoves = 100;

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(std::initializer_list<QWidget*> watched) {
        for (QWidget* w : watched) w->installEventFilter(this);
    }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A mouse event posted to the top-level window that holds `widget`, at `at` in the widget's
// pixels, as the window system delivers one: through the event loop, to the widget under
// the mouse or the one holding the grab. The loop runs until `paints` saw a repaint (a few
// rounds at most: a move that changes nothing paints nothing).
void postAndPaint(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at,
                  PaintCounter& paints) {
    QWidget* top = widget->window();
    const QPointF local = widget->mapTo(top, at);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QCoreApplication::postEvent(
        top->windowHandle(),
        new QMouseEvent(type, local, local, top->mapToGlobal(local), button, held, Qt::NoModifier));
    const int before = paints.paints;
    for (int round = 0; round < 4 && paints.paints == before; ++round)
        QCoreApplication::processEvents();
}

// One drag along `path` (view pixels): the press and the release untimed, the seconds of
// each move through the event loop and its repaint in `samples`.
void timedDrag(QWidget* receiver, PaintCounter& paints, Qt::MouseButton button,
               const std::vector<QPoint>& path, std::vector<double>& samples) {
    postAndPaint(receiver, QEvent::MouseButtonPress, button, path.front(), paints);
    for (std::size_t i = 1; i < path.size(); ++i)
        samples.push_back(bench::secondsOf(
            [&] { postAndPaint(receiver, QEvent::MouseMove, button, path[i], paints); }));
    postAndPaint(receiver, QEvent::MouseButtonRelease, button, path.back(), paints);
}

// The editor's drag and the bare view's along the same path, in turn; per move, medians.
// `path` gives iteration i's drag.
void dragsSideBySide(benchmark::State& state, QWidget* receiver, PaintCounter& paints,
                     const char* bareMode, const std::function<std::vector<QPoint>(int)>& path) {
    const raster::Bitmap& view = editor().doc->viewPicture().bitmap();
    bench::BareView bare(bareMode, view.width(), editor().doc->document().format.zoom, 0xFF00FF,
                         nullptr);
    bare.show();
    PaintCounter barePaints{&bare};
    std::vector<double> figures, references;
    int iteration = 0;
    for (auto _ : state) {
        const std::vector<QPoint> points = path(iteration);
        const Qt::MouseButton button = iteration++ % 2 ? Qt::RightButton : Qt::LeftButton;
        const std::size_t first = figures.size();
        timedDrag(receiver, paints, button, points, figures);
        double seconds = 0;
        for (std::size_t i = first; i < figures.size(); ++i) seconds += figures[i];
        state.SetIterationTime(seconds);
        timedDrag(&bare, barePaints, button, points, references);
    }
    const double f = bench::median(figures), r = bench::median(references);
    state.counters["figure_us"] = f * 1e6;
    state.counters["reference_us"] = r * 1e6;
    state.counters["ratio"] = f / r;
}

// The centre of each cell in turn, a row from left to right and the next back, from row
// `row`: every move enters a new cell.
std::vector<QPoint> cellByCell(int row, int cells, int zoom) {
    std::vector<QPoint> path;
    for (int i = 0; i <= kMoves; ++i) {
        const int y = (row + i / cells) % cells;
        const int x = (i / cells) % 2 ? cells - 1 - i % cells : i % cells;
        path.push_back({x * zoom + zoom / 2, y * zoom + zoom / 2});
    }
    return path;
}

// A drag of 100 moves through the real view widget with the tool of `button`, each move into
// a new cell, beside the bare view repainting what the move needs in the same event loop.
void drag(benchmark::State& state, QToolButton* tool, const char* bareMode) {
    ui::TChildForm* doc = editor().doc;
    editor().frame->documents().activate(doc);
    tool->click();
    QWidget* view = doc->viewWidget();
    PaintCounter paints{view};
    const int cells = doc->document().format.imageSize, zoom = doc->document().format.zoom;
    dragsSideBySide(state, view, paints, bareMode,
                    [&](int i) { return cellByCell(i * 3 % cells, cells, zoom); });
}

void PencilDragThroughTheView(benchmark::State& state) {
    drag(state, editor().frame->findChild<QToolButton*>("B3"), "pencil");
}
BENCHMARK(PencilDragThroughTheView)->UseManualTime()->Unit(benchmark::kMicrosecond);

void LineDragAcrossTheView(benchmark::State& state) {
    drag(state, editor().frame->findChild<QToolButton*>("B2"), "line");
}
BENCHMARK(LineDragAcrossTheView)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A new 48x48 document whose whole image floats as a selection, opaque grey or as new
// (transparent, so the view shows through the selection everywhere).
ui::TChildForm* wholeImageFloating(bool opaque) {
    static int documents = 0;
    ui::TChildForm* doc = editor().frame->documents().create();
    doc->CreateNew(document::Kind::Icon, 2,
                   (editor().home / ("float" + std::to_string(++documents) + ".ico")).string());
    if (opaque) {
        doc->document().picToUse.bitmap().fill(0x808080);
        doc->document().picMask.bitmap().fill(raster::kBlack);
    }
    doc->selectionController().selectAll();
    return doc;
}

// 100 moves of the grasped selection image through the event loop, each to the other of two
// cells, as a drag of the whole image makes them, beside the bare view repainting itself
// whole for each.
void SelectionDragOfTheWholeImage(benchmark::State& state) {
    ui::TChildForm* doc = wholeImageFloating(state.range(0) == 1);
    QWidget* image = doc->selectionController().image();
    PaintCounter paints{doc->viewWidget(), image};
    // Positions in the view's pixels, which the image leaves as it moves.
    QWidget* view = doc->viewWidget();
    const int zoom = doc->document().format.zoom;
    std::vector<QPoint> path;
    for (int i = 0; i <= kMoves; ++i) path.push_back({100 + (i % 2) * zoom, 100});
    bench::BareView bare("drag", view->width(), zoom, 0xFF00FF, nullptr);
    bare.show();
    PaintCounter barePaints{&bare};
    std::vector<double> figures, references;
    for (auto _ : state) {
        const std::size_t first = figures.size();
        timedDrag(view, paints, Qt::LeftButton, path, figures);
        double seconds = 0;
        for (std::size_t i = first; i < figures.size(); ++i) seconds += figures[i];
        state.SetIterationTime(seconds);
        timedDrag(&bare, barePaints, Qt::LeftButton, path, references);
    }
    const double f = bench::median(figures), r = bench::median(references);
    state.counters["figure_us"] = f * 1e6;
    state.counters["reference_us"] = r * 1e6;
    state.counters["ratio"] = f / r;
}
BENCHMARK(SelectionDragOfTheWholeImage)
    ->ArgName("opaque")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One tick of the outline's blink over a floating selection of the whole image.
void OutlineTickOfTheWholeImage(benchmark::State& state) {
    wholeImageFloating(true);
    ui::OutlineBlink& blink = editor().frame->outlineBlink();
    bench::sideBySide(
        state, [&] { blink.tick(); }, memsetTheView);
}
BENCHMARK(OutlineTickOfTheWholeImage)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A copy of the document's colour and mask bitmaps: what a step that kept whole copies would
// at least cost, and the reference of one undo.
void copyTheDocumentBitmaps() {
    const document::Document& doc = editor().frame->documents().active()->document();
    static std::vector<std::uint8_t> copy;
    const auto& colour = doc.picToUse.bitmap().indices();
    const auto& mask = doc.picMask.bitmap().indices();
    copy.resize(colour.size() + mask.size());
    std::memcpy(copy.data(), colour.data(), colour.size());
    std::memcpy(copy.data() + colour.size(), mask.data(), mask.size());
    benchmark::ClobberMemory();
}

// 1000 pencil strokes of five cells each through the view of a new 48x48 document, then one undo
// and one redo of the last through the window (the view and preview redrawn each time).
void UndoAfter1000StrokesThroughTheWindow(benchmark::State& state) {
    static int documents = 0;
    ui::TChildForm* doc = editor().frame->documents().create();
    doc->CreateNew(document::Kind::Icon, 2,
                   (editor().home / ("undo" + std::to_string(++documents) + ".ico")).string());
    editor().frame->findChild<QToolButton*>("B3")->click();
    QWidget* view = doc->viewWidget();
    const double heapBefore = double(mallinfo2().uordblks);
    for (int i = 0; i < 1000; ++i) {
        // Every other stroke is the right button's transparent paint over the one before, so
        // each stroke changes the image.
        const QPoint at(4 + (i / 2 * 56) % 340, 4 + (i / 2 * 88) % 340);
        const Qt::MouseButton button = i % 2 ? Qt::RightButton : Qt::LeftButton;
        send(view, QEvent::MouseButtonPress, button, at);
        for (int m = 1; m <= 4; ++m)
            send(view, QEvent::MouseMove, button, at + QPoint(8 * m, 5 * m));
        send(view, QEvent::MouseButtonRelease, button, at + QPoint(32, 20));
    }
    state.counters["steps"] = double(doc->session().history().stepCount());
    state.counters["history_bytes"] = double(doc->session().history().bytes());
    state.counters["heap_bytes"] = double(mallinfo2().uordblks) - heapBefore;
    bench::sideBySide(
        state,
        [doc] {
            doc->session().steps().undo();
            doc->session().steps().redo();
        },
        copyTheDocumentBitmaps, 2);
}
BENCHMARK(UndoAfter1000StrokesThroughTheWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The largest image, 256 x 256 at 32 bits with pixels of every alpha, in a window of its own
// at zoom 2. The document opens no such file yet, so its image is set in place, in one
// change, as opening one will leave it. Made last: it becomes the active window.
ui::TChildForm* largestImageWindow() {
    constexpr int kSize = 256;
    ui::TChildForm* window = editor().frame->documents().create();
    window->CreateNew(document::Kind::Icon, 0, (editor().home / "largest.ico").string());
    document::Document& doc = window->document();
    const auto changing = window->session().changes().scope();
    doc.format.imageSize = kSize;
    doc.format.bitCount = 32;
    doc.format.setZoom(2);
    raster::Bitmap colour(kSize, kSize, 32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            colour.setPixel(x, y, raster::rgb(std::uint8_t(x), std::uint8_t(y), 0x80),
                            std::uint8_t(x ^ y));
    doc.picToUse.setBitmap(std::move(colour));
    doc.picMask.setBitmap(raster::Bitmap(kSize, kSize, 1));
    return window;
}

void RedrawViewOnlyOfTheLargestImage(benchmark::State& state) {
    ui::TChildForm* window = largestImageWindow();
    const raster::Bitmap& view = window->viewPicture().bitmap();
    bench::sideBySide(
        state, [&] { window->RedrawView(canvas::Redraw::ViewOnly); },
        [&] {
            bench::memsetOf(const_cast<raster::Colour*>(view.colours().data()),
                            view.colours().size() * sizeof(raster::Colour));
        });
}
BENCHMARK(RedrawViewOnlyOfTheLargestImage)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Editor instance;
    theEditor = &instance;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
