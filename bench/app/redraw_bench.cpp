#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "app/KelvoEdit_MainForm.h"
#include "app/document_windows.h"
#include "document/ui/KelvoEdit_Child.h"
#include "platform/file_system.h"
#include "platform/testing/scripted_form_runner.h"
#include "platform/testing/scripted_user_interface.h"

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
        frame = std::make_unique<ui::TMainForm>(ui::Platform{ui, files, forms}, QStringList{});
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
    std::unique_ptr<ui::TMainForm> frame;
    ui::TChildForm* doc = nullptr;
};

// Made in main, inside the application's lifetime.
Editor* theEditor = nullptr;
Editor& editor() { return *theEditor; }

void RedrawViewOnly(benchmark::State& state) {
    ui::TChildForm* doc = editor().doc;
    for (auto _ : state) doc->RedrawView(1);
}
BENCHMARK(RedrawViewOnly)->Unit(benchmark::kMicrosecond);

void RedrawViewWithPreviewAndPalette(benchmark::State& state) {
    ui::TChildForm* doc = editor().doc;
    for (auto _ : state) doc->RedrawView(0);
}
BENCHMARK(RedrawViewWithPreviewAndPalette)->Unit(benchmark::kMicrosecond);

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
