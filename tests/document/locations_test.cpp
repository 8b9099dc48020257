#include <sched.h>
#include <sys/mount.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "document/locations.h"
#include "in_child_process.h"
#include "own_folders.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

namespace fs = std::filesystem;

// Folders under one temporary root; those named in `withData` get both data files.
struct HomeCase {
    const char* name;
    std::vector<const char*> withData;
    Environment env;  // relative folders are made absolute under the root
    const char* expected;
};

void PrintTo(const HomeCase& c, std::ostream* out) {
    *out << c.name;
}

std::string under(const std::string& root, const std::string& folders) {
    std::string out;
    std::stringstream parts(folders);
    for (std::string part; std::getline(parts, part, ':');)
        out += (out.empty() ? "" : ":") + root + "/" + part;
    return out;
}

const HomeCase kHomeCases[] = {
    {"StartFolderHoldingBoth",
     {"start", "prefix/share/kelvo-editor"},
     {"start", "prefix/bin", "", "", "", "", "", ""},
     "start"},
    {"InstalledBesideTheExecutable",
     {"prefix/share/kelvo-editor", "data/kelvo-editor"},
     {"start", "prefix/bin", "", "", "data", "", "", ""},
     "prefix/share/kelvo-editor"},
    {"InstalledBesideTheEditorsProgram",
     {"prefix/share/kelvo-editor", "data/kelvo-editor"},
     {"start", "prefix/libexec/kelvo-editor", "", "", "data", "", "", ""},
     "prefix/share/kelvo-editor"},
    {"UserDataHome",
     {"user/kelvo-editor", "data/kelvo-editor"},
     {"start", "prefix/bin", "", "user", "data", "", "", ""},
     "user/kelvo-editor"},
    {"HomesLocalShare",
     {"home/.local/share/kelvo-editor"},
     {"start", "prefix/bin", "home", "", "", "", "", ""},
     "home/.local/share/kelvo-editor"},
    {"SecondDataDir",
     {"b/kelvo-editor"},
     {"start", "prefix/bin", "", "", "a:b", "", "", ""},
     "b/kelvo-editor"},
    {"NowhereFallsBackToTheStartFolder",
     {},
     {"start", "prefix/bin", "", "", "a", "", "", ""},
     "start"},
};

class FindHomeDir : public ::testing::TestWithParam<HomeCase> {};

TEST_P(FindHomeDir, TakesTheFirstFolderHoldingBothDataFiles) {
    const HomeCase& c = GetParam();
    test_support::TempHome root;
    for (const char* folder : c.withData) {
        fs::create_directories(root.file(folder));
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(root.file(name), root.file(std::string(folder) + "/" + name));
    }
    fs::create_directories(root.file("start"));
    Environment env = c.env;
    for (std::string* folder : {&env.startFolder, &env.executableFolder, &env.home, &env.dataHome})
        *folder = folder->empty() ? *folder : root.file(*folder);
    env.dataDirs = under(root.path(), env.dataDirs);
    platform::PosixFileSystem files;
    EXPECT_EQ(findHomeDir(env, files), root.file(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Locations, FindHomeDir, ::testing::ValuesIn(kHomeCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Locations, OneDataFileIsNotEnough) {
    test_support::TempHome start;
    fs::remove(start.file("fileform.dat"));
    Environment env{start.path(), "", "", "", "/nonexistent", "", "", ""};
    platform::PosixFileSystem files;
    EXPECT_EQ(findHomeDir(env, files), start.path());
    fs::create_directories(start.file("x/kelvo-editor"));
    for (const char* name : {"defpal.dat"})
        fs::copy_file(start.file(name), start.file(std::string("x/kelvo-editor/") + name));
    env.dataDirs = start.file("x");
    EXPECT_EQ(findHomeDir(env, files), start.path());
}

TEST(Locations, PrivateRootsPreferTheRuntimeFolderThenTheCache) {
    const auto roots = [](std::string runtime, std::string cache, std::string home) {
        return privateTempRoots({"/start", "", home, "", "", runtime, cache, "/scratch"});
    };
    const std::string own = "/scratch/kelvo-editor-" + std::to_string(::geteuid());
    EXPECT_EQ(roots("/run/user/5", "/c", "/h"),
              (std::vector<std::string>{"/run/user/5/kelvo-editor", "/c/kelvo-editor", own}));
    EXPECT_EQ(roots("", "", "/h"), (std::vector<std::string>{"/h/.cache/kelvo-editor", own}));
    EXPECT_EQ(roots("relative", "also", ""), (std::vector<std::string>{own}));
}

// A backup copy must outlive the editor, so the runtime and cache folders never take it.
TEST(Locations, BackupsGoToTheUsersDataFolder) {
    const auto folder = [](std::string home, std::string dataHome) {
        return backupFolder({"/start", "", home, dataHome, "", "/run/user/5", "/c", "/scratch"});
    };
    EXPECT_EQ(folder("/h", "/d"), "/d/kelvo-editor/backups");
    EXPECT_EQ(folder("/h", "relative"), "/h/.local/share/kelvo-editor/backups");
    EXPECT_EQ(folder("", ""), "/scratch/kelvo-editor-" + std::to_string(::geteuid()) + "/backups");
}

TEST(Locations, TheStartFolderHoldingTheDataKeepsTheTemporaryBitmaps) {
    test_support::TempHome start;
    test_support::TempHome runtime;
    platform::PosixFileSystem files;
    Environment env{start.path(), "", "", "", "", runtime.path(), "", ""};
    EXPECT_EQ(openTempFolder(env, files)->path(), start.path());

    fs::remove(start.file("defpal.dat"));
    const std::string elsewhere = openTempFolder(env, files)->path();
    EXPECT_EQ(fs::path(elsewhere).parent_path(), fs::path(runtime.file("kelvo-editor")));
}

// In a mount namespace of this child's own, the system's data folders hold the editor's data
// files, as where the editor's package is installed.
bool installDataInTheSystemFolders() {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    for (const char* system : {"/usr/local/share", "/usr/share"}) {
        if (::mount("tmpfs", system, "tmpfs", 0, "size=1m") != 0)
            return false;
        const fs::path folder = fs::path(system) / "kelvo-editor";
        fs::create_directory(folder);
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(fs::path(KELVO_RUN_DIR) / name, folder / name);
    }
    return true;
}

TEST(TestRun, SeesNoFolderOfTheMachine) {
    const char* root = std::getenv("KELVO_TEST_ROOT");
    ASSERT_NE(root, nullptr);
    for (const kelvo::testing::OwnFolder& own : kelvo::testing::kOwnFolders) {
        const char* value = std::getenv(own.variable);
        ASSERT_NE(value, nullptr) << own.variable;
        EXPECT_TRUE(std::string(value).starts_with(std::string(root) + "/"))
            << own.variable << "=" << value;
    }

    test_support::TempHome start;
    fs::remove(start.file("defpal.dat"));
    const std::string found = kelvo::testing::inChildProcess(
        installDataInTheSystemFolders,
        [&] {
            platform::PosixFileSystem files;
            return findHomeDir(Environment::ofProcess(start.path()), files);
        },
        "no mount namespace");
    if (found == "no mount namespace")
        GTEST_SKIP() << "this process may not mount over the system's folders";
    EXPECT_EQ(found, start.path());
}

}  // namespace
}  // namespace kelvo::document
