// `KelvoEdit --check` on 1000 icon and cursor files, as text and as JSON, against
// `icotool -l` listing the same files in the same run; each program is started as a shell
// would, with its output going to /dev/null.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/document_io.h"
#include "side_by_side.h"

extern char** environ;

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
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temp folder");
        path_ = pattern;
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(fs::path(KELVO_RUN_DIR) / name, path_ / name);
        saveSamples();
        for (int i = 0; i < kFiles; ++i) {
            const fs::path sample = samples_[std::size_t(i) % samples_.size()];
            const fs::path copy =
                path_ / ("file" + std::to_string(i) + sample.extension().string());
            fs::copy_file(sample, copy);
            names_.push_back(copy.string());
        }
    }
    ~CheckedFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    CheckedFolder(const CheckedFolder&) = delete;
    CheckedFolder& operator=(const CheckedFolder&) = delete;

    const std::vector<std::string>& names() const { return names_; }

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
    std::vector<std::string> names_;
};

// Runs a program to its end, its output and errors thrown away.
void runProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1)
        throw std::runtime_error("cannot run " + arguments[0]);
}

// Per file: the check against icotool -l, both over the same files.
void CheckOf1000Files(benchmark::State& state) {
    const CheckedFolder folder;
    std::vector<std::string> check = {KELVO_EDIT_PROGRAM, "--check"};
    if (state.range(0) != 0)
        check.emplace_back("--json");
    std::vector<std::string> icotool = {"icotool", "-l"};
    for (const std::string& name : folder.names()) {
        check.push_back(name);
        icotool.push_back(name);
    }
    kelvo::bench::sideBySide(
        state, [&] { runProgram(check); }, [&] { runProgram(icotool); }, kFiles, kFiles);
}
BENCHMARK(CheckOf1000Files)->ArgName("json")->Arg(0)->Arg(1)->UseManualTime()->Iterations(15);

}  // namespace
