// From the mouse to the screen: real pointer events sent to the editor through XTEST on a
// display server of our own, each timed until the last drawing of its repaint reaches the
// editor's window (the X Damage report), beside a bare Qt widget repainting the same area
// for the same events, the two taking turns in one run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/document_io.h"
#include "side_by_side.h"
#include "spawned_program.h"
#include "virtual_display.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace kelvo;
using bench::ScreenPoint;
using bench::ScreenRect;

// The images the goals hold for; a larger format joins as a row of its own.
struct ImageFormat {
    int detail;
    int imageSize;
    int zoom;
};
constexpr ImageFormat kFormats[] = {{2, 48, 8}};

constexpr int kRounds = 12;
// A repaint is over once nothing more is drawn for this long.
constexpr auto kQuiet = 4ms;
constexpr auto kPatience = 20s;

// A saved opaque icon of one colour, so that the view is found on the screen by it.
struct Fixture {
    Fixture(bench::Scratch& scratch, const ImageFormat& format) {
        const fs::path folder = scratch.freshFolder();
        file = (folder / "screen.ico").string();
        platform::PosixFileSystem files;
        document::TempNamePool temps(folder.string());
        document::Document doc;
        document::createNewDocument(doc, files, temps, document::Kind::Icon, format.detail, file);
        doc.picToUse.bitmap().fill(raster::rgb(0xFF, 0x00, 0xFF));
        doc.picMask.bitmap().fill(raster::kBlack);
        const raster::Colour shown =
            doc.picToUse.bitmap().palette()[doc.picToUse.bitmap().index(0, 0)];
        rgb = std::uint32_t(raster::redOf(shown)) << 16 |
              std::uint32_t(raster::greenOf(shown)) << 8 | raster::blueOf(shown);
        document::saveDocument(doc, files, temps, file);
        for (const std::string& temp : {doc.temp.body, doc.temp.mask, doc.temp.palette})
            files.remove(temp);
    }
    std::string file;
    std::uint32_t rgb = 0;
};

// A program on the display with a view of the format: its window and its view's place.
struct OnScreen {
    pid_t pid = 0;
    unsigned long window = 0;
    ScreenRect view;
    ScreenPoint windowAt;

    ~OnScreen() {
        if (pid)
            bench::stopProgram(pid);
    }

    // The centre of a cell, on the screen.
    ScreenPoint cell(int column, int row, int zoom) const {
        return {view.x + column * zoom + zoom / 2, view.y + row * zoom + zoom / 2};
    }
    // A cell in the window's own pixels, as drawing into it is reported.
    ScreenRect cellInWindow(ScreenPoint at, int zoom) const {
        return {view.x + (at.x - view.x) / zoom * zoom - windowAt.x,
                view.y + (at.y - view.y) / zoom * zoom - windowAt.y, zoom, zoom};
    }
};

class Stage {
  public:
    explicit Stage(const ImageFormat& format) : format_(format), fixture_(scratch_, format) {}

    // Starts `argv` in a fresh folder and waits until its window is drawn and idle.
    void start(OnScreen& program, const std::vector<std::string>& argv) {
        display_.drain();
        program.pid = bench::spawnProgram(argv, scratch_.environment(display_.name()),
                                          scratch_.freshFolder());
        program.window = display_.waitForMappedWindow(kPatience);
        if (!program.window)
            throw std::runtime_error(argv[0] + " showed no window");
        display_.watchDrawing(program.window);
        display_.lastDrawing({}, 300ms, kPatience);
        const ScreenRect place = display_.geometry(program.window);
        program.windowAt = {place.x, place.y};
        // The grid covers each cell's first row and column.
        const auto first = display_.findColour(program.window, fixture_.rgb);
        if (!first)
            throw std::runtime_error(argv[0] + " shows no view");
        const int size = format_.imageSize * format_.zoom;
        program.view = {first->x - 1, first->y - 1, size, size};
    }

    void startEditor(OnScreen& editor) { start(editor, {KELVO_EDIT_PROGRAM, fixture_.file}); }

    void startBare(OnScreen& bare, const char* mode) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "%06X", fixture_.rgb);
        start(bare,
              {KELVO_BARE_VIEW_PROGRAM, mode, std::to_string(format_.imageSize * format_.zoom),
               std::to_string(format_.zoom), colour});
    }

    // Brings the program to the front, its drawing watched, and lets it settle.
    void bringForward(const OnScreen& program) {
        display_.raise(program.window);
        display_.focus(program.window);
        display_.watchDrawing(program.window);
        display_.lastDrawing({}, 50ms, 300ms);
    }

    // Settles after an event whose repaint is not timed.
    void settle() { display_.lastDrawing({}, 20ms, 300ms); }

    // Seconds from a pointer move to `to` until its repaint, which must reach `expected`,
    // is drawn; none if nothing reached it.
    std::optional<double> timedMove(ScreenPoint to, ScreenRect expected) {
        const auto start = bench::Clock::now();
        display_.movePointer(to);
        const auto drawn = display_.lastDrawing(expected, kQuiet, 1s);
        if (!drawn)
            return std::nullopt;
        return std::chrono::duration<double>(*drawn - start).count();
    }

    bench::VirtualDisplay& display() { return display_; }
    const ImageFormat& format() const { return format_; }

  private:
    bench::VirtualDisplay display_;
    bench::Scratch scratch_;
    ImageFormat format_;
    Fixture fixture_;
};

// One drag: a press at `path[0]`, a timed move to each later point, expecting the
// repaint where `expected` says, then the release.
struct Drag {
    int button = 1;
    std::vector<ScreenPoint> path;
};

void runDrag(Stage& stage, const OnScreen& program, const Drag& drag,
             const std::function<ScreenRect(ScreenPoint)>& expected, std::vector<double>& samples,
             int& missed) {
    stage.bringForward(program);
    bench::VirtualDisplay& display = stage.display();
    display.movePointer(drag.path.front());
    stage.settle();
    display.button(drag.button, true);
    stage.settle();
    for (std::size_t i = 1; i < drag.path.size(); ++i) {
        if (const auto seconds = stage.timedMove(drag.path[i], expected(drag.path[i])))
            samples.push_back(*seconds);
        else
            ++missed;
    }
    display.button(drag.button, false);
    stage.settle();
}

// Rounds of the editor's drag and the bare view's, in turn; `makeDrag` gives the drag of
// a round for a program on the screen, `expected` where its repaint must reach.
void sideBySideOnScreen(benchmark::State& state, Stage& stage, OnScreen& editor, OnScreen& bare,
                        const std::function<Drag(const OnScreen&, int round)>& makeDrag,
                        const std::function<ScreenRect(const OnScreen&, ScreenPoint)>& expected) {
    std::vector<double> figures, references, ratios;
    int missed = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            std::vector<double> figure, reference;
            for (OnScreen* program : {&editor, &bare})
                runDrag(
                    stage, *program, makeDrag(*program, round),
                    [&](ScreenPoint at) { return expected(*program, at); },
                    program == &editor ? figure : reference, missed);
            if (figure.empty() || reference.empty())
                throw std::runtime_error("no repaint reached the screen");
            ratios.push_back(bench::median(figure) / bench::median(reference));
            figures.insert(figures.end(), figure.begin(), figure.end());
            references.insert(references.end(), reference.begin(), reference.end());
        }
    }
    state.counters["figure_us"] = bench::median(figures) * 1e6;
    state.counters["reference_us"] = bench::median(references) * 1e6;
    // The machine's load drifts over seconds: each round's two programs see the same.
    state.counters["ratio"] = bench::median(ratios);
    state.counters["moves"] = double(figures.size());
    state.counters["missed"] = missed;
}

const ImageFormat& formatOf(const benchmark::State& state) {
    return kFormats[std::size_t(state.range(0))];
}

// A row of cells from left to right, the next row in the next round; the left button paints
// and the right one clears on every other pass over the image, so that each move enters a
// new cell and changes it.
void PencilMoveOnScreen(benchmark::State& state) {
    Stage stage(formatOf(state));
    OnScreen editor, bare;
    stage.startEditor(editor);
    stage.startBare(bare, "pencil");
    const int size = stage.format().imageSize, zoom = stage.format().zoom;
    sideBySideOnScreen(
        state, stage, editor, bare,
        [&](const OnScreen& program, int round) {
            Drag drag{(round / size) % 2 ? 3 : 1, {}};
            for (int x = 0; x < size; ++x) drag.path.push_back(program.cell(x, round % size, zoom));
            return drag;
        },
        [&](const OnScreen& program, ScreenPoint at) { return program.cellInWindow(at, zoom); });
}
BENCHMARK(PencilMoveOnScreen)
    ->ArgName("format")
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A line from the middle of the image to each cell of a square ring around it in turn.
void LineMoveOnScreen(benchmark::State& state) {
    Stage stage(formatOf(state));
    OnScreen editor, bare;
    stage.startEditor(editor);
    stage.display().focus(editor.window);
    stage.display().typeKey("l");
    stage.startBare(bare, "line");
    const int size = stage.format().imageSize, zoom = stage.format().zoom;
    const int centre = size / 2, radius = size / 3;
    sideBySideOnScreen(
        state, stage, editor, bare,
        [&](const OnScreen& program, int) {
            Drag drag{1, {program.cell(centre, centre, zoom)}};
            const int lo = centre - radius, hi = centre + radius;
            for (int x = lo; x < hi; ++x) drag.path.push_back(program.cell(x, lo, zoom));
            for (int y = lo; y < hi; ++y) drag.path.push_back(program.cell(hi, y, zoom));
            for (int x = hi; x > lo; --x) drag.path.push_back(program.cell(x, hi, zoom));
            for (int y = hi; y > lo; --y) drag.path.push_back(program.cell(lo, y, zoom));
            return drag;
        },
        [&](const OnScreen& program, ScreenPoint at) { return program.cellInWindow(at, zoom); });
}
BENCHMARK(LineMoveOnScreen)
    ->ArgName("format")
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The whole opaque image floating (Select All), dragged one cell to the right and back.
void SelectionDragOnScreen(benchmark::State& state) {
    Stage stage(formatOf(state));
    OnScreen editor, bare;
    stage.startEditor(editor);
    stage.display().focus(editor.window);
    stage.display().typeKey("a", true);
    stage.settle();
    stage.startBare(bare, "drag");
    const int zoom = stage.format().zoom;
    constexpr int kMoves = 50;
    sideBySideOnScreen(
        state, stage, editor, bare,
        [&](const OnScreen& program, int) {
            Drag drag{1, {}};
            for (int i = 0; i <= kMoves; ++i)
                drag.path.push_back({program.view.x + 100 + (i % 2) * zoom, program.view.y + 100});
            return drag;
        },
        [&](const OnScreen& program, ScreenPoint) {
            return ScreenRect{program.view.x - program.windowAt.x,
                              program.view.y - program.windowAt.y, program.view.width,
                              program.view.height};
        });
}
BENCHMARK(SelectionDragOnScreen)
    ->ArgName("format")
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
