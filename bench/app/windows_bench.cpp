// Windows opened from the command line: the frame started with N files until its events
// are done, beside the same frame started with none, alternately in one run.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/document_windows.h"
#include "app/main_form.h"
#include "frame_bench_main.h"
#include "platform/qt/qt_settings_store.h"
#include "scripted_form_runner.h"
#include "scripted_user_interface.h"
#include "side_by_side.h"

namespace {

using namespace kelvo;

constexpr int kMostFiles = 400;

bench::SavedIcons* theHome = nullptr;

// The frame with these files on its command line, shown, until nothing is left to do.
double secondsToIdle(const std::vector<std::string>& names) {
    platform::ScriptedUserInterface ui;
    platform::ScriptedFormRunner forms{ui};
    platform::QtSettingsStore settings(
        QString::fromStdString((theHome->path / "settings.ini").string()));
    std::unique_ptr<ui::TMainForm> frame;
    const double seconds = bench::secondsOf([&] {
        frame = std::make_unique<ui::TMainForm>(ui::Platform{ui, theHome->files, forms, settings},
                                                names);
        frame->show();
        QApplication::processEvents();
        QApplication::processEvents();
    });
    if (frame->documents().count() != int(names.size()))
        throw std::runtime_error("not every file opened");
    return seconds;
}

void WindowsFromTheCommandLine(benchmark::State& state) {
    const std::vector<std::string> names = theHome->firstFiles(int(state.range(0)));
    std::vector<double> figures, references;
    for (auto _ : state) {
        const double f = secondsToIdle(names);
        state.SetIterationTime(f);
        figures.push_back(f);
        references.push_back(secondsToIdle({}));
    }
    const double f = bench::median(figures), r = bench::median(references);
    state.counters["figure_us"] = f * 1e6;
    state.counters["reference_us"] = r * 1e6;
    state.counters["ratio"] = f / r;
    state.counters["per_window_us"] = (f - r) * 1e6 / double(state.range(0));
}
BENCHMARK(WindowsFromTheCommandLine)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(kMostFiles)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The cost per window stays flat: 400 files beside 50 files, in turn in one run.
void WindowsFrom50To400(benchmark::State& state) {
    const auto many = theHome->firstFiles(kMostFiles), few = theHome->firstFiles(50);
    std::vector<double> figures, references;
    for (auto _ : state) {
        figures.push_back(secondsToIdle(many));
        state.SetIterationTime(figures.back());
        references.push_back(secondsToIdle(few));
    }
    const double f = bench::median(figures), r = bench::median(references);
    state.counters["figure_us"] = f * 1e6;
    state.counters["reference_us"] = r * 1e6;
    state.counters["ratio"] = f / r;
}
BENCHMARK(WindowsFrom50To400)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runFrameBenchmarks(argc, argv, kMostFiles, theHome);
}
