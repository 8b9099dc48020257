#pragma once

// The main of the frame benchmarks: the program's name and style as the editor sets them,
// then the benchmarks, with `count` saved icons in their start-up folder.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/program_identity.h"
#include "app/program_style.h"
#include "saved_icons.h"

namespace kelvo::bench {

// `home` points at the folder while the benchmarks run.
inline int runFrameBenchmarks(int argc, char** argv, int count, SavedIcons*& home) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As the program does, so that the windows take its icon.
    ui::nameTheProgram();
    ui::useProgramStyle();
    benchmark::Initialize(&argc, argv);
    SavedIcons icons(count);
    home = &icons;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    home = nullptr;
    return 0;
}

}  // namespace kelvo::bench
