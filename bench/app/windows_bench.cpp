// Windows opened from the command line: the frame started with N files until its events
// are done, beside the same frame started with none, alternately in one run; and what Qt's
// own multiple-document area costs for as many windows: a bare QMdiArea showing windows of
// the same size the same way.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include "app/document_windows.h"
#include "app/main_form.h"
#include "document/ui/child_form.h"
#include "frame_bench_main.h"
#include "platform/qt/qt_settings_store.h"
#include "scripted_form_runner.h"
#include "scripted_user_interface.h"
#include "side_by_side.h"

namespace {

using namespace kelvo;

constexpr int kMostFiles = 400;

bench::SavedIcons* theHome = nullptr;

// The frame and a document window as the editor shows them, for the bare area to match.
struct Shapes {
    QSize frame;
    QSize window;
};

// The frame with these files on its command line, shown, until nothing is left to do.
double secondsToIdle(const std::vector<std::string>& names, Shapes* seen = nullptr) {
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
    if (seen != nullptr && !names.empty())
        *seen = {frame->size(), frame->documents().all().front()->parentWidget()->size()};
    return seconds;
}

// A bare main window whose QMdiArea shows `count` windows as the editor shows its documents:
// the same frame size, window flags, captions and fixed size, cascaded, each made active as it
// shows; until nothing is left to do.
double secondsToIdleInABareArea(int count, const Shapes& shapes) {
    std::unique_ptr<QMainWindow> frame;
    return bench::secondsOf([&] {
        frame = std::make_unique<QMainWindow>();
        auto* area = new QMdiArea;
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        frame->setCentralWidget(area);
        frame->resize(shapes.frame);
        frame->show();
        for (int i = 0; i < count; ++i) {
            auto* sub = area->addSubWindow(
                new QWidget, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
            sub->setWindowTitle(QString("w%1.ico").arg(i));
            sub->setFixedSize(shapes.window);
            const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
            const QSize room = area->viewport()->size() - shapes.window;
            const int places = std::max(1, std::min(room.width(), room.height()) / step + 1);
            sub->move((i % places) * step, (i % places) * step);
            sub->show();
            area->setActiveSubWindow(sub);
        }
        QApplication::processEvents();
        QApplication::processEvents();
    });
}

// Each iteration the figure, then the reference, each its own seconds to idle; medians.
template <class Figure, class Reference>
void inTurn(benchmark::State& state, Figure&& figure, Reference&& reference) {
    std::vector<double> figures, references;
    for (auto _ : state) {
        figures.push_back(figure());
        state.SetIterationTime(figures.back());
        references.push_back(reference());
    }
    const double f = bench::median(figures), r = bench::median(references);
    state.counters["figure_us"] = f * 1e6;
    state.counters["reference_us"] = r * 1e6;
    state.counters["ratio"] = f / r;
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

// The cost per window stays flat: 400 files beside 50 files.
void WindowsFrom50To400(benchmark::State& state) {
    const auto many = theHome->firstFiles(kMostFiles), few = theHome->firstFiles(50);
    inTurn(
        state, [&] { return secondsToIdle(many); }, [&] { return secondsToIdle(few); });
}
BENCHMARK(WindowsFrom50To400)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The editor's 400 windows beside the bare area's 400.
void WindowsBesideABareMdiArea(benchmark::State& state) {
    const auto many = theHome->firstFiles(kMostFiles);
    Shapes shapes;
    secondsToIdle(theHome->firstFiles(1), &shapes);
    inTurn(
        state, [&] { return secondsToIdle(many); },
        [&] { return secondsToIdleInABareArea(kMostFiles, shapes); });
}
BENCHMARK(WindowsBesideABareMdiArea)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// How Qt's own area grows: its 400 windows beside its 50.
void BareMdiAreaFrom50To400(benchmark::State& state) {
    Shapes shapes;
    secondsToIdle(theHome->firstFiles(1), &shapes);
    inTurn(
        state, [&] { return secondsToIdleInABareArea(kMostFiles, shapes); },
        [&] { return secondsToIdleInABareArea(50, shapes); });
}
BENCHMARK(BareMdiAreaFrom50To400)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runFrameBenchmarks(argc, argv, kMostFiles, theHome);
}
