// `KelvoEdit --check` on 1000 icon and cursor files, against `icotool -l` listing the same
// files in the same run.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "document/document_io.h"

namespace {

namespace fs = std::filesystem;
using namespace kelvo;

// All the names go to the shell in one command string, and Linux caps a single argument at 128
// KiB. Under /tmp a quoted name takes about 44 bytes, so 1000 files need some 44 KB; a much larger
// count would not start.
constexpr int kFiles = 1000;

// A folder of kFiles saved icons and cursors in all three formats, removed at the end.
class CheckedFolder {
  public:
    CheckedFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelvo-check-bench-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so the pattern must be a writable
        // string and is read only afterwards.
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temp folder");
        path_ = pattern;
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(fs::path(KELVO_RUN_DIR) / name, path_ / name);
        saveSamples();
        for (int i = 0; i < kFiles; ++i) {
            // The samples are dealt out in turn: with six of them, file7 is a copy of sample1 and
            // ends in .cur like it.
            const fs::path sample = samples_[std::size_t(i) % samples_.size()];
            const fs::path copy =
                path_ / ("file" + std::to_string(i) + sample.extension().string());
            fs::copy_file(sample, copy);
            // Each name brings its own leading space, so the list can follow a command directly.
            names_ += " '" + copy.string() + "'";
        }
    }
    // The error code keeps a failed removal from throwing out of the destructor.
    ~CheckedFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still names files in it.
    CheckedFolder(const CheckedFolder&) = delete;
    CheckedFolder& operator=(const CheckedFolder&) = delete;

    // The files as shell arguments.
    const std::string& names() const { return names_; }

  private:
    // Each format as icon and cursor, with a pattern of colours and transparent pixels.
    void saveSamples() {
        platform::PosixFileSystem files;
        document::TempNamePool temps(path_.string());
        for (int detail = 0; detail < document::kDetailCount; ++detail) {
            for (const auto kind : {document::Kind::Icon, document::Kind::Cursor}) {
                const std::string name =
                    (path_ / ("sample" + std::to_string(samples_.size()) +
                              (kind == document::Kind::Icon ? ".ico" : ".cur")))
                        .string();
                document::Document doc;
                document::createNewDocument(doc, files, temps, kind, detail, name);
                raster::Bitmap& colour = doc.picToUse.bitmap();
                raster::Bitmap& mask = doc.picMask.bitmap();
                for (int y = 0; y < colour.height(); ++y)
                    for (int x = 0; x < colour.width(); ++x) {
                        // Every third diagonal is transparent, with colour index 0 and mask 1: (1,
                        // 2) sums to 3 and is transparent, (2, 3) sums to 5 and gets colour 6.
                        const bool opaque = (x + y) % 3 != 0;
                        colour.setIndex(x, y, std::uint8_t(opaque ? (x * y) % 16 : 0));
                        mask.setIndex(x, y, opaque ? 0 : 1);
                    }
                document::saveDocument(doc, files, temps, name);
                samples_.push_back(name);
            }
        }
    }

    fs::path path_;
    std::vector<fs::path> samples_;
    std::string names_;
};

// Wall time of one run of a shell command, in milliseconds.
double millisecondsOf(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    // The time includes starting the shell. The command's own exit status is not looked at.
    if (std::system(command.c_str()) == -1)
        throw std::runtime_error("cannot run " + command);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count();
}

void CheckOf1000Files(benchmark::State& state) {
    const CheckedFolder folder;
    const std::string check = std::string("'") + KELVO_EDIT_PROGRAM + "' --check --json" +
                              folder.names() + " > /dev/null";
    const std::string icotool = "icotool -l" + folder.names() + " > /dev/null 2>&1";
    double checkMs = 0;
    double icotoolMs = 0;
    // Both commands run in each iteration, so a change in the machine's load falls on both. The
    // library's own time covers the pair; only the counters tell them apart.
    for (auto _ : state) {
        checkMs += millisecondsOf(check);
        icotoolMs += millisecondsOf(icotool);
    }
    const auto runs = double(state.iterations());
    state.counters["check_ms"] = checkMs / runs;
    state.counters["icotool_l_ms"] = icotoolMs / runs;
    // Totals of 500 and 1000 ms over five runs give means of 100 and 200 and a ratio of 0.5.
    state.counters["ratio"] = checkMs / icotoolMs;
}
BENCHMARK(CheckOf1000Files)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
