/*
 * Checks how the editor picks its folders: where the data files are found, where temporary bitmaps
 * go and where backups are kept. Choices come from an Environment, which the tests fill by
 * position: start folder, executable folder, home, data home, data folders, runtime folder, cache
 * and temporary folder, with an empty string for one that is not set. Some tests only compare
 * paths, while others build real folders under a TempHome. Those that depend on ownership need
 * root and are skipped without it, and the last test uses a child process so that its mounts stay
 * out of this one.
 */
#include <sched.h>
#include <sys/mount.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "document/locations.h"
#include "in_child_process.h"
#include "ordinary_user.h"
#include "own_folders.h"
#include "platform/file_error.h"
#include "scripted_user_interface.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

namespace fs = std::filesystem;

// Folders under one temporary root; those named in `withData` get both data files.
struct HomeCase {
    const char* name;
    // Relative to the root. When two are listed, the expected one must win over the other by rank.
    std::vector<const char*> withData;
    Environment env;  // relative folders are made absolute under the root
    const char* expected;
};

void PrintTo(const HomeCase& c, std::ostream* out) {
    *out << c.name;
}

// Puts the root before each part of a colon-separated list: "a:b" under /r becomes "/r/a:/r/b". An
// empty list stays empty, because getline then yields no part at all.
std::string under(const std::string& root, const std::string& folders) {
    std::string out;
    std::stringstream parts(folders);
    for (std::string part; std::getline(parts, part, ':');)
        out += (out.empty() ? "" : ":") + root + "/" + part;
    return out;
}

// The cases run in the order of the search: the start folder, the share folder beside the
// executable, the user's data folder, its default under the home and then the listed data folders.
// Where a lower-ranked folder also holds the files, it shows that the search stops at the first
// match. The last case has no match and still gets the start folder.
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
    // Needed for cases that put no data in it; where it exists already, the call does nothing.
    fs::create_directories(root.file("start"));
    Environment env = c.env;
    // An empty field has to stay empty. Put under the root, it would name the root itself, which
    // holds both data files.
    for (std::string* folder : {&env.startFolder, &env.executableFolder, &env.home, &env.dataHome})
        *folder = folder->empty() ? *folder : root.file(*folder);
    // Holds a list, so each of its parts needs the root, not just the string as a whole.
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
    // No folder holds both files here, so the start folder comes back as the fallback.
    EXPECT_EQ(findHomeDir(env, files), start.path());
    fs::create_directories(start.file("x/kelvo-editor"));
    for (const char* name : {"defpal.dat"})
        fs::copy_file(start.file(name), start.file(std::string("x/kelvo-editor/") + name));
    // A listed folder with defpal.dat alone must not be taken either.
    env.dataDirs = start.file("x");
    EXPECT_EQ(findHomeDir(env, files), start.path());
}

TEST(Locations, PrivateRootsPreferTheRuntimeFolderThenTheCache) {
    // The start folder is set in each call, yet it is not among the private roots.
    const auto roots = [](std::string runtime, std::string cache, std::string home) {
        return privateTempRoots({"/start", "", home, "", "", runtime, cache, "/scratch"});
    };
    // The temporary folder is shared between users, so the name there carries the user's number.
    const std::string own = "/scratch/kelvo-editor-" + std::to_string(::geteuid());
    EXPECT_EQ(roots("/run/user/5", "/c", "/h"),
              (std::vector<std::string>{"/run/user/5/kelvo-editor", "/c/kelvo-editor", own}));
    // Without a cache folder, the default .cache under the home stands in for it.
    EXPECT_EQ(roots("", "", "/h"), (std::vector<std::string>{"/h/.cache/kelvo-editor", own}));
    // Relative paths are passed over as if unset, and without a home there is no default cache,
    // which leaves only the folder named after the user.
    EXPECT_EQ(roots("relative", "also", ""), (std::vector<std::string>{own}));
}

// A backup copy must outlive the editor, so the runtime and cache folders never take it.
TEST(Locations, BackupsGoToTheUsersDataFolder) {
    // The runtime and cache folders are set in each call, so a backup sent to either would show in
    // the result.
    const auto folder = [](std::string home, std::string dataHome) {
        return backupFolder({"/start", "", home, dataHome, "", "/run/user/5", "/c", "/scratch"});
    };
    EXPECT_EQ(folder("/h", "/d"), "/d/kelvo-editor/backups");
    // A relative data home counts as unset, so the default under the home is used.
    EXPECT_EQ(folder("/h", "relative"), "/h/.local/share/kelvo-editor/backups");
    // The suffix keeps the backups apart from the private temporary root of the same user, whose
    // name is otherwise equal.
    EXPECT_EQ(folder("", ""), "/scratch/kelvo-editor-" + std::to_string(::geteuid()) + "-backups");
}

TEST(Locations, TheStartFolderHoldingTheDataKeepsTheTemporaryBitmaps) {
    test_support::TempHome start;
    test_support::TempHome runtime;
    platform::PosixFileSystem files;
    Environment env{start.path(), "", "", "", "", runtime.path(), "", ""};
    EXPECT_EQ(openTempFolder(env, files)->path(), start.path());

    // With one data file gone, the start folder no longer qualifies and the runtime folder is
    // next.
    fs::remove(start.file("defpal.dat"));
    const std::string elsewhere = openTempFolder(env, files)->path();
    // Only the parent is compared, since the last part of the path is chosen when the folder is
    // made.
    EXPECT_EQ(fs::path(elsewhere).parent_path(), fs::path(runtime.file("kelvo-editor")));
}

// Who owns a folder or file: the user the editor runs as, root, or someone else.
enum class Owner { User, Root, Other };

// 1234 merely has to differ from root and from the user the child runs as.
uid_t uidOf(Owner owner) {
    return owner == Owner::User ? kelvo::testing::kNobodyUser : owner == Owner::Root ? 0 : 1234;
}

// A start folder holding the data files, and whether the editor may keep its temporary
// bitmaps there.
struct RunFolderCase {
    const char* name;
    Owner folderOwner;
    fs::perms folderMode;
    Owner dataOwner;
    bool used;
};

void PrintTo(const RunFolderCase& c, std::ostream* out) {
    *out << c.name;
}

// A folder qualifies when the user owns it, neither group nor others may write to it, and its data
// files belong to the user or to root. Root's files are accepted because root could change
// anything there anyway. In mode 01777 others cannot remove the user's files but can still add
// their own. In mode 0757 the user may write only through the bits for others, and the owner is
// someone else.
const RunFolderCase kRunFolders[] = {
    {"TheUsersOwn", Owner::User, fs::perms(0755), Owner::User, true},
    {"TheUsersWithRootsDataFiles", Owner::User, fs::perms(0755), Owner::Root, true},
    {"OneOthersMayWrite", Owner::User, fs::perms(0777), Owner::User, false},
    {"OneTheGroupMayWrite", Owner::User, fs::perms(0775), Owner::User, false},
    {"AStickyOneAnyoneMayAddTo", Owner::Root, fs::perms(01777), Owner::Other, false},
    {"AnotherUsersOneTheUserMayWrite", Owner::Other, fs::perms(0757), Owner::Other, false},
    {"WithAnotherUsersDataFile", Owner::User, fs::perms(0755), Owner::Other, false},
};

class RunFolder : public ::testing::TestWithParam<RunFolderCase> {};

TEST_P(RunFolder, KeepsTheBitmapsOnlyWhenNoOneElseCanChangeIt) {
    const RunFolderCase& c = GetParam();
    if (!kelvo::testing::runningAsRoot())
        GTEST_SKIP() << "owners other than the user take root to give";
    test_support::TempHome root;
    // The ordinary user has to pass through this folder to reach the two below it.
    fs::permissions(root.path(), fs::perms(0755));
    const std::string start = root.file("start");
    const std::string runtime = root.file("runtime");
    fs::create_directories(start);
    fs::create_directories(runtime);
    for (const char* name : {"defpal.dat", "fileform.dat"}) {
        fs::copy_file(root.file(name), start + "/" + name);
        ASSERT_EQ(::chown((start + "/" + name).c_str(), uidOf(c.dataOwner), 0), 0);
    }
    ASSERT_EQ(::chown(start.c_str(), uidOf(c.folderOwner), uidOf(c.folderOwner)), 0);
    // Set explicitly, because the mode a folder is created with is cut down by the process's
    // umask.
    fs::permissions(start, c.folderMode);
    // The user must own the fallback folder, or nothing could be made in it when the start folder
    // is refused.
    ASSERT_EQ(::chown(runtime.c_str(), kelvo::testing::kNobodyUser, 0), 0);

    // Run as the ordinary user, since root passes most permission checks and would be a different
    // owner.
    const std::string folder = kelvo::testing::asOrdinaryUser([&] {
        platform::PosixFileSystem files;
        Environment env{start, "", "", "", "", runtime, "", ""};
        return openTempFolder(env, files)->path();
    });
    if (c.used)
        EXPECT_EQ(folder, start);
    else
        EXPECT_TRUE(folder.starts_with(runtime + "/kelvo-editor/")) << folder;
}

INSTANTIATE_TEST_SUITE_P(Locations, RunFolder, ::testing::ValuesIn(kRunFolders),
                         [](const auto& p) { return std::string(p.param.name); });

// The system's temporary folder is shared: another user may have made the editor's folder
// there first. The editor makes a fresh one beside it and says nothing.
TEST(Locations, AnotherUsersPrivateRootGivesWayToAFreshOne) {
    if (!kelvo::testing::runningAsRoot())
        GTEST_SKIP() << "another user's folder takes root to give";
    test_support::TempHome tmp;
    const std::string theirs = tmp.file("kelvo-editor-" + std::to_string(::geteuid()));
    fs::create_directory(theirs);
    // Root can enter this folder in spite of its mode, so it must be turned down for its owner and
    // not because access failed.
    fs::permissions(theirs, fs::perms(0700));
    ASSERT_EQ(::chown(theirs.c_str(), kelvo::testing::kNobodyUser, kelvo::testing::kNobodyGroup),
              0);
    // The start folder and the temporary folder are the same here. Without defpal.dat it no longer
    // qualifies to hold the bitmaps directly, so a private root is needed.
    fs::remove(tmp.file("defpal.dat"));
    platform::PosixFileSystem files;
    platform::ScriptedUserInterface ui;
    TempNamePool pool =
        openEditorPlaces({tmp.path(), "", "", "", "", "", "", tmp.path()}, files, ui);
    // The fresh folder's name is the taken one with a dash and more after it.
    EXPECT_TRUE(pool.folder().starts_with(theirs + "-")) << pool.folder();
    EXPECT_TRUE(fs::is_empty(theirs));
    EXPECT_TRUE(ui.questions().empty());
}

// Where no private folder can be made at all, the editor says so and goes on; opening or
// making a document then fails with a message rather than stopping the editor.
TEST(Locations, NoPrivateFolderAnywhereIsToldAndTheEditorGoesOn) {
    test_support::TempHome start;
    // A regular file stands where a folder is expected, so nothing can be created beneath it, not
    // even by root.
    const std::string blocked = start.file("defpal.dat");
    fs::remove(start.file("fileform.dat"));
    const Environment env{start.path(), "", "", "", "", blocked, blocked + "/c", blocked};
    platform::PosixFileSystem files;
    platform::ScriptedUserInterface ui;
    // The answer has to be queued before the call that shows the warning.
    ui.answerMessage(platform::Button::Ok);
    TempNamePool pool = openEditorPlaces(env, files, ui);
    // The roots in their order of preference, joined as the message joins them: commas first, then
    // "or" before the last.
    const std::string roots = blocked + "/kelvo-editor, " + blocked + "/c/kelvo-editor or " +
                              blocked + "/kelvo-editor-" + std::to_string(::geteuid());
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.lastQuestion().kind, platform::MessageKind::Warning);
    EXPECT_EQ(ui.lastQuestion().text,
              "The editor cannot make a private folder for its temporary files in " + roots +
                  " (File not found).\r\nIt goes on, but no icon or cursor can be opened or made.");
    // Stays empty if acquire does not throw, and the comparison below then fails.
    std::string refusal;
    try {
        pool.acquire("/art/a.ico");
    } catch (const platform::FileError& e) {
        refusal = e.what();
    }
    EXPECT_EQ(refusal,
              "There is no private folder for the temporary files (none could be made in " + roots +
                  "), so no icon or cursor can be opened or made.");
}

// In a mount namespace of this child's own, the system's data folders hold the editor's data
// files, as where the editor's package is installed.
bool installDataInTheSystemFolders() {
    // The order matters. The process first gets its own mount namespace, and the mounts are then
    // made private, all the way down, so that the ones below do not spread back to the rest of the
    // machine.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    for (const char* system : {"/usr/local/share", "/usr/share"}) {
        // Covers the real folder with an empty one in memory, whose contents vanish with the
        // namespace.
        if (::mount("tmpfs", system, "tmpfs", 0, "size=1m") != 0)
            return false;
        const fs::path folder = fs::path(system) / "kelvo-editor";
        fs::create_directory(folder);
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(fs::path(KELVO_RUN_DIR) / name, folder / name);
    }
    return true;
}

// Shows first that the variables naming the user's folders point into the test root, and then that
// a search started from the process's environment does not reach the system's folders. The data is
// placed there on purpose: on a machine without the editor installed, such a search would find
// nothing and pass unnoticed.
TEST(TestRun, SeesNoFolderOfTheMachine) {
    const char* root = std::getenv("KELVO_TEST_ROOT");
    ASSERT_NE(root, nullptr);
    for (const kelvo::testing::OwnFolder& own : kelvo::testing::kOwnFolders) {
        const char* value = std::getenv(own.variable);
        // Must come before the string is built, since a std::string cannot be made from a null
        // pointer.
        ASSERT_NE(value, nullptr) << own.variable;
        // The slash matters: without it a root /tmp/r would also match /tmp/r2.
        EXPECT_TRUE(std::string(value).starts_with(std::string(root) + "/"))
            << own.variable << "=" << value;
    }

    test_support::TempHome start;
    // Now the start folder can be returned only as the fallback, so a match in a system folder
    // would show as a different path.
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
