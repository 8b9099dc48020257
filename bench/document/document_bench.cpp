// Opening and saving an icon of each format through the real file system, temporary
// bitmaps included.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <cstdio>

#include <filesystem>
#include <stdexcept>

#include "document/document_io.h"
#include "side_by_side.h"

namespace {

namespace fs = std::filesystem;
using namespace kelvo;

// A start-up folder with the data files, removed at the end.
class BenchHome {
  public:
    BenchHome() {
        std::string pattern = (fs::temp_directory_path() / "kelvo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temp folder");
        path_ = pattern;
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(fs::path(KELVO_RUN_DIR) / name, fs::path(path_) / name);
    }
    ~BenchHome() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// A saved document of the benchmark's format whose every pixel differs from the next.
document::Document savedDocument(platform::FileSystem& files, document::TempNamePool& temps,
                                 int detail, const std::string& path) {
    document::Document doc;
    document::createNewDocument(doc, files, temps, document::Kind::Cursor, detail, path);
    raster::Bitmap& colour = doc.picToUse.bitmap();
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            colour.setIndex(x, y, std::uint8_t((x + 3 * y) % (1 << doc.format.bitCount)));
    document::saveDocument(doc, files, temps, path);
    return doc;
}

// One open of the file as File Open does it, its temporary bitmaps given back after.
void openOnce(platform::FileSystem& files, document::TempNamePool& temps, const std::string& path) {
    document::Document doc;
    document::openDocument(doc, files, temps, path);
    benchmark::DoNotOptimize(doc.picToUse.bitmap().indices().data());
    temps.release(doc.temp);
}

void BM_Open(benchmark::State& state) {
    BenchHome home;
    platform::PosixFileSystem files;
    document::TempNamePool temps(home.path());
    const std::string path = home.file("bench.cur");
    document::Document saved = savedDocument(files, temps, int(state.range(0)), path);
    for (auto _ : state) openOnce(files, temps, path);
}

void BM_Save(benchmark::State& state) {
    BenchHome home;
    platform::PosixFileSystem files;
    document::TempNamePool temps(home.path());
    const std::string path = home.file("bench.cur");
    document::Document doc = savedDocument(files, temps, int(state.range(0)), path);
    for (auto _ : state) document::saveDocument(doc, files, temps, path);
}

// CPU time, user and kernel, of one run of `work`, as the peer measures its own.
template <class Work>
double cpuMicroseconds(Work&& work) {
    timespec start{}, end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) * 1e6 + double(end.tv_nsec - start.tv_nsec) / 1e3;
}

// Pillow's median CPU time for one `what` (open or save) of the file, from its own process.
double pillowMicroseconds(const char* what, const std::string& path) {
    std::string command = "/usr/bin/python3 " KELVO_BENCH_DIR "/document/pillow_peer.py ";
    command.append(what).append(" '").append(path).append("' 5");
    FILE* out = popen(command.c_str(), "r");
    if (!out)
        throw std::runtime_error("cannot run the Pillow peer");
    double us = 0;
    const bool read = std::fscanf(out, "%lf", &us) == 1;
    if (pclose(out) != 0 || !read)
        throw std::runtime_error("the Pillow peer failed: is python3-pil installed?");
    return us;
}

// Each iteration: 50 of the editor's operations, then Pillow's on the same file; the
// figure and reference are CPU microseconds of one, medians over the iterations.
template <class Operation>
void besidePillow(benchmark::State& state, const char* what, const std::string& path,
                  Operation&& operation) {
    constexpr int kBatch = 50;
    std::vector<double> figures, references;
    for (auto _ : state) {
        figures.push_back(cpuMicroseconds([&] {
                              for (int i = 0; i < kBatch; ++i) operation();
                          }) /
                          kBatch);
        references.push_back(pillowMicroseconds(what, path));
    }
    const double f = bench::median(figures), r = bench::median(references);
    state.counters["figure_us"] = f;
    state.counters["reference_us"] = r;
    state.counters["ratio"] = f / r;
}

void OpenBesidePillow(benchmark::State& state) {
    BenchHome home;
    platform::PosixFileSystem files;
    document::TempNamePool temps(home.path());
    const std::string path = home.file("bench.cur");
    savedDocument(files, temps, int(state.range(0)), path);
    besidePillow(state, "open", path, [&] { openOnce(files, temps, path); });
}

void SaveBesidePillow(benchmark::State& state) {
    BenchHome home;
    platform::PosixFileSystem files;
    document::TempNamePool temps(home.path());
    const std::string path = home.file("bench.cur");
    document::Document doc = savedDocument(files, temps, int(state.range(0)), path);
    besidePillow(state, "save", path, [&] { document::saveDocument(doc, files, temps, path); });
}

BENCHMARK(OpenBesidePillow)->ArgName("detail")->DenseRange(0, 2)->Iterations(9);
BENCHMARK(SaveBesidePillow)->ArgName("detail")->DenseRange(0, 2)->Iterations(9);

BENCHMARK(BM_Open)->ArgName("detail")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->ArgName("detail")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
