// Opening and saving an icon of each format through the real file system, temporary
// bitmaps included.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "document/document_io.h"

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

void BM_Open(benchmark::State& state) {
    BenchHome home;
    platform::PosixFileSystem files;
    document::TempNamePool temps(home.path());
    const std::string path = home.file("bench.cur");
    document::Document saved = savedDocument(files, temps, int(state.range(0)), path);
    for (auto _ : state) {
        document::Document doc;
        document::openDocument(doc, files, temps, path);
        benchmark::DoNotOptimize(doc.picToUse.bitmap().indices().data());
        temps.release(doc.temp);
    }
}

void BM_Save(benchmark::State& state) {
    BenchHome home;
    platform::PosixFileSystem files;
    document::TempNamePool temps(home.path());
    const std::string path = home.file("bench.cur");
    document::Document doc = savedDocument(files, temps, int(state.range(0)), path);
    for (auto _ : state) document::saveDocument(doc, files, temps, path);
}

BENCHMARK(BM_Open)->ArgName("detail")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->ArgName("detail")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
