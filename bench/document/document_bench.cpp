// Opening and saving a cursor of each format through the real file system, temporary
// bitmaps included: an open, as the installed editor makes it, beside Pillow decoding the
// same files and beside the system calls its files need; a save beside the system calls
// that a durable save of the same bytes must make.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <filesystem>
#include <stdexcept>

#include "document/document_files.h"
#include "document/document_io.h"
#include "document/locations.h"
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

// Copies of a saved file under new names, each opened once: an open reads a file the editor
// has not opened before and writes its temporary bitmaps under names not used before.
class FreshCopies {
  public:
    FreshCopies(const BenchHome& home, const std::string& saved, int count) {
        const fs::path folder = fs::path(home.path()) / "copies";
        fs::create_directory(folder);
        for (int i = 0; i < count; ++i) {
            const fs::path copy = folder / ("copy" + std::to_string(i) + ".cur");
            fs::copy_file(saved, copy);
            names_.push_back(copy.string());
        }
        folder_ = folder.string();
    }
    const std::string& next() { return names_.at(next_++ % names_.size()); }
    const std::string& folder() const { return folder_; }

  private:
    std::vector<std::string> names_;
    std::string folder_;
    std::size_t next_ = 0;
};

// The places of the editor as installed, started in the folder of the files it opens: the
// data files from a folder of their own, the temporary bitmaps in a private folder of this
// process under $XDG_RUNTIME_DIR (memory, on a desktop).
document::TempNamePool installedPlaces(platform::FileSystem& files, const BenchHome& home,
                                       const std::string& startFolder) {
    const document::Environment env = document::Environment::ofProcess(startFolder);
    return document::TempNamePool(home.path(), document::openTempFolder(env, files),
                                  home.file("backups"));
}

// One open as File Open does it, then the window's close: its temporary bitmaps removed and
// their names given back.
void openAndClose(platform::FileSystem& files, document::TempNamePool& temps,
                  const std::string& path) {
    document::Document doc;
    document::openDocument(doc, files, temps, path);
    benchmark::DoNotOptimize(doc.picToUse.bitmap().indices().data());
    document::removeTempBitmaps(doc, files, temps);
}

// The sizes of the three temporary bitmaps an open of `path` writes.
std::vector<std::size_t> tempBitmapSizes(platform::FileSystem& files, document::TempNamePool& temps,
                                         const std::string& path) {
    document::Document doc;
    document::openDocument(doc, files, temps, path);
    std::vector<std::size_t> sizes;
    for (const std::string* temp : {&doc.temp.body, &doc.temp.mask, &doc.temp.palette})
        sizes.push_back(std::size_t(fs::file_size(*temp)));
    document::removeTempBitmaps(doc, files, temps);
    return sizes;
}

// The system calls an open and close must make at least: read the file, make three new files
// private to the user in `folder` and write them, and remove them.
void openSystemCalls(const std::string& path, const std::string& folder,
                     const std::vector<std::size_t>& sizes) {
    std::vector<std::uint8_t> bytes(
        std::max(std::size_t(1) << 16, *std::max_element(sizes.begin(), sizes.end())));
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (in < 0 || ::fstat(in, &info) != 0 || ::read(in, bytes.data(), bytes.size()) < 0 ||
        ::close(in) != 0)
        throw std::runtime_error("the open's reference failed");
    std::vector<std::string> made;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        made.push_back(folder + "/temp part" + std::to_string(i) + ".bmp");
        const int fd =
            ::open(made.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, bytes.data(), sizes[i]) != ssize_t(sizes[i]) || ::close(fd) != 0)
            throw std::runtime_error("the open's reference failed");
    }
    for (const std::string& name : made)
        if (::unlink(name.c_str()) != 0)
            throw std::runtime_error("the open's reference failed");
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

// Pillow's median CPU time for one `what` (open or save) of `path`, from its own process; an
// open reads each file of the folder `path` in turn.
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

constexpr int kBatch = 50;
constexpr int kRounds = 9;

// Each iteration: 50 of the editor's operations, then the reference; the figure and the
// reference are microseconds of one, medians over the iterations.
template <class Operation, class Reference>
void besideReference(benchmark::State& state, Operation&& operation, Reference&& reference) {
    std::vector<double> figures, references;
    for (auto _ : state) {
        figures.push_back(operation() / kBatch);
        references.push_back(reference());
    }
    const double f = bench::median(figures), r = bench::median(references);
    state.counters["figure_us"] = f;
    state.counters["reference_us"] = r;
    state.counters["ratio"] = f / r;
}

// A saved document of `detail`, fresh copies of it to open, and the places an installed
// editor keeps its temporary bitmaps.
class OpenRow {
  public:
    explicit OpenRow(int detail)
        : path(savedAt(detail)),
          copies(home, path, kBatch * (kRounds + 1)),
          temps(installedPlaces(files, home, copies.folder())) {}

    // CPU microseconds for opening and closing a batch of fresh copies.
    double openBatchMicroseconds() {
        return cpuMicroseconds([&] {
            for (int i = 0; i < kBatch; ++i) openAndClose(files, temps, copies.next());
        });
    }

    BenchHome home;
    platform::PosixFileSystem files;
    document::TempNamePool saving{home.path()};
    const std::string path;
    FreshCopies copies;
    document::TempNamePool temps;

  private:
    std::string savedAt(int detail) {
        const std::string saved = home.file("bench.cur");
        savedDocument(files, saving, detail, saved);
        return saved;
    }
};

void OpenBesidePillow(benchmark::State& state) {
    OpenRow row(int(state.range(0)));
    besideReference(
        state, [&] { return row.openBatchMicroseconds(); },
        [&] { return pillowMicroseconds("open", row.copies.folder()); });
}

void OpenBesideItsSystemCalls(benchmark::State& state) {
    OpenRow row(int(state.range(0)));
    const std::vector<std::size_t> sizes = tempBitmapSizes(row.files, row.temps, row.path);
    besideReference(
        state, [&] { return row.openBatchMicroseconds(); },
        [&] {
            return cpuMicroseconds([&] {
                       for (int i = 0; i < kBatch; ++i)
                           openSystemCalls(row.path, row.temps.folder(), sizes);
                   }) /
                   kBatch;
        });
}

// The system calls a durable save of `bytes` must make at least: write a new file beside the
// old one, flush it, rename it over the old one and flush the folder; wall microseconds.
double durableSaveMicroseconds(const std::string& path, const std::vector<char>& bytes) {
    const std::string staged = path + ".staged";
    const std::string folder = fs::path(path).parent_path().string();
    return bench::secondsOf([&] {
               const int fd =
                   ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
               if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) ||
                   ::fsync(fd) != 0 || ::close(fd) != 0 ||
                   ::rename(staged.c_str(), path.c_str()) != 0)
                   throw std::runtime_error("the durable save's reference failed");
               const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
               if (dir < 0 || ::fsync(dir) != 0 || ::close(dir) != 0)
                   throw std::runtime_error("the durable save's reference failed");
           }) *
           1e6;
}

// Saves over the same file, wall time, beside the system calls a durable save of the same
// bytes must make, one after the other.
void SaveBesideDurableWrite(benchmark::State& state) {
    BenchHome home;
    platform::PosixFileSystem files;
    document::TempNamePool temps(home.path());
    const std::string path = home.file("bench.cur");
    document::Document doc = savedDocument(files, temps, int(state.range(0)), path);
    const auto size = fs::file_size(path);
    std::vector<char> bytes(size);
    std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size));
    const std::string other = home.file("reference.cur");
    besideReference(
        state,
        [&] {
            return bench::secondsOf([&] {
                       for (int i = 0; i < kBatch; ++i)
                           document::saveDocument(doc, files, temps, path);
                   }) *
                   1e6;
        },
        [&] {
            double total = 0;
            for (int i = 0; i < kBatch; ++i) total += durableSaveMicroseconds(other, bytes);
            return total / kBatch;
        });
}

BENCHMARK(OpenBesidePillow)->ArgName("detail")->DenseRange(0, 2)->Iterations(kRounds);
BENCHMARK(OpenBesideItsSystemCalls)->ArgName("detail")->DenseRange(0, 2)->Iterations(kRounds);
BENCHMARK(SaveBesideDurableWrite)->ArgName("detail")->DenseRange(0, 2)->Iterations(kRounds);

}  // namespace
