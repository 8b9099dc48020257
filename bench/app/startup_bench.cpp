// Start-up: the editor spawned on a display server of our own until its frame is mapped,
// and until it is painted and idle, each beside a reference started the same way, the two
// in turn in one run: a bare Qt main window with a menu bar for the frame alone (the editor
// started as users do, by KelvoEdit, and its own program started directly), and the
// editor's own frame with no file for the frame with an icon.

#include <benchmark/benchmark.h>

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

constexpr int kStarts = 21;
constexpr auto kPatience = 20s;
// Painted and idle: nothing more is drawn for this long.
constexpr auto kIdle = 300ms;

enum class Until { Mapped, PaintedAndIdle };

// A saved 32x32 icon with a pattern, opened by the starts that take a file.
std::string savedIcon(bench::Scratch& scratch) {
    const fs::path folder = scratch.freshFolder();
    const std::string file = (folder / "start.ico").string();
    platform::PosixFileSystem files;
    document::TempNamePool temps(folder.string());
    document::Document doc;
    document::createNewDocument(doc, files, temps, document::Kind::Icon, 1, file);
    raster::Bitmap& colour = doc.picToUse.bitmap();
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x) colour.setIndex(x, y, std::uint8_t(x * y));
    doc.picMask.bitmap().fill(raster::kBlack);
    document::saveDocument(doc, files, temps, file);
    for (const std::string& temp : {doc.temp.body, doc.temp.mask, doc.temp.palette})
        files.remove(temp);
    return file;
}

// Seconds from spawning `argv` to its frame mapped, or to its last drawing before it idles.
double secondsTo(Until until, bench::VirtualDisplay& display, bench::Scratch& scratch,
                 const std::vector<std::string>& argv) {
    display.drain();
    const auto start = bench::Clock::now();
    const pid_t pid =
        bench::spawnProgram(argv, scratch.environment(display.name()), scratch.freshFolder());
    const unsigned long window = display.waitForMappedWindow(kPatience);
    auto end = bench::Clock::now();
    if (window && until == Until::PaintedAndIdle) {
        display.watchDrawing(window);
        const auto drawn = display.lastDrawing({}, kIdle, kPatience);
        end = drawn ? *drawn : bench::Clock::time_point{};
    }
    bench::stopProgram(pid);
    if (!window || end == bench::Clock::time_point{})
        throw std::runtime_error(argv[0] + " showed no frame");
    return std::chrono::duration<double>(end - start).count();
}

// The figure's and the reference's starts in turn, the first of each warming the disk cache;
// medians of the seconds each start took.
void startsSideBySide(benchmark::State& state, Until until, const std::vector<std::string>& figure,
                      const std::vector<std::string>& reference, bench::VirtualDisplay& display,
                      bench::Scratch& scratch) {
    secondsTo(until, display, scratch, figure);
    secondsTo(until, display, scratch, reference);
    std::vector<double> figures, references;
    for (auto _ : state) {
        figures.push_back(secondsTo(until, display, scratch, figure));
        state.SetIterationTime(figures.back());
        references.push_back(secondsTo(until, display, scratch, reference));
    }
    const double f = bench::median(figures), r = bench::median(references);
    state.counters["figure_us"] = f * 1e6;
    state.counters["reference_us"] = r * 1e6;
    state.counters["ratio"] = f / r;
}

void StartUpToTheFrameShown(benchmark::State& state) {
    bench::VirtualDisplay display;
    bench::Scratch scratch;
    startsSideBySide(state, Until::Mapped, {KELVO_EDIT_PROGRAM}, {KELVO_BARE_FRAME_PROGRAM},
                     display, scratch);
}
BENCHMARK(StartUpToTheFrameShown)
    ->UseManualTime()
    ->Iterations(kStarts)
    ->Unit(benchmark::kMillisecond);

// What KelvoEdit adds is the difference to this row.
void StartUpOfTheEditorsProgram(benchmark::State& state) {
    bench::VirtualDisplay display;
    bench::Scratch scratch;
    startsSideBySide(state, Until::Mapped, {KELVO_EDITOR_PROGRAM}, {KELVO_BARE_FRAME_PROGRAM},
                     display, scratch);
}
BENCHMARK(StartUpOfTheEditorsProgram)
    ->UseManualTime()
    ->Iterations(kStarts)
    ->Unit(benchmark::kMillisecond);

void StartUpWithAnIcon(benchmark::State& state) {
    bench::VirtualDisplay display;
    bench::Scratch scratch;
    const std::string icon = savedIcon(scratch);
    startsSideBySide(state, state.range(0) ? Until::PaintedAndIdle : Until::Mapped,
                     {KELVO_EDIT_PROGRAM, icon}, {KELVO_EDIT_PROGRAM}, display, scratch);
}
BENCHMARK(StartUpWithAnIcon)
    ->ArgName("idle")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(kStarts)
    ->Unit(benchmark::kMillisecond);

}  // namespace
