// Memory per open document: the heap in use with the frame holding N 32x32 icons opened from
// the command line, less the heap with the frame holding none, per document, and the memory
// its three temporary bitmaps take where they lie in memory (a tmpfs, as the runtime folder
// of an installed editor is); beside the bytes of one document's enlarged view (the one
// buffer a window cannot do without).

#include <benchmark/benchmark.h>
#include <linux/magic.h>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <QApplication>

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

constexpr int kDocuments = 20;

bench::SavedIcons* theHome = nullptr;

double heapBytes() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The memory a file takes on a file system that keeps its files in memory; none on a disk's.
double memoryOfFile(const std::string& path) {
    struct statfs system {};
    struct stat info {};
    if (::statfs(path.c_str(), &system) != 0 || system.f_type != TMPFS_MAGIC ||
        ::stat(path.c_str(), &info) != 0)
        return 0;
    return double(info.st_blocks) * 512;
}

struct Measure {
    double heap = 0;
    double files = 0;
    double viewBytes = 0;
};

// The heap in use once the frame with these files has shown them all and gone idle.
Measure heapWith(const std::vector<std::string>& names) {
    platform::ScriptedUserInterface ui;
    platform::ScriptedFormRunner forms{ui};
    platform::QtSettingsStore settings(
        QString::fromStdString((theHome->path / "settings.ini").string()));
    ui::TMainForm frame(ui::Platform{ui, theHome->files, forms, settings}, names);
    frame.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    if (frame.documents().count() != int(names.size()))
        throw std::runtime_error("not every file opened");
    Measure m{heapBytes(), 0, 0};
    for (const ui::TChildForm* window : frame.documents().all()) {
        const document::TempNames& temp = window->session().document().temp;
        for (const std::string* name : {&temp.body, &temp.mask, &temp.palette})
            m.files += memoryOfFile(*name);
    }
    if (!names.empty()) {
        const raster::Bitmap& view = frame.documents().all().front()->viewPicture().bitmap();
        m.viewBytes = double(view.width()) * view.height() * 4;
    }
    return m;
}

void MemoryPerOpenDocument(benchmark::State& state) {
    const std::vector<std::string> names = theHome->firstFiles(kDocuments);
    std::vector<double> figures;
    double viewBytes = 0;
    for (auto _ : state) {
        const double without = heapWith({}).heap;
        const Measure with = heapWith(names);
        figures.push_back((with.heap - without + with.files) / kDocuments);
        viewBytes = with.viewBytes;
    }
    const double f = bench::median(figures);
    state.counters["figure_bytes"] = f;
    state.counters["reference_bytes"] = viewBytes;
    state.counters["ratio"] = viewBytes > 0 ? f / viewBytes : 0;
}
BENCHMARK(MemoryPerOpenDocument)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bench::runFrameBenchmarks(argc, argv, kDocuments, theHome);
}
