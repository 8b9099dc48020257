#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "file_test_support.h"
#include "ordinary_user.h"
#include "platform/temp_folder.h"

namespace kelvo::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SharedTempFolderTest : public TempFolderTest {
  protected:
    // Takes a full path, as some files here lie in folders below the test's own.
    void put(const std::string& at, const std::string& content) {
        std::ofstream(at, std::ios::binary) << content;
    }
    std::string contentOf(const std::string& at) {
        std::ifstream in(at, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // What an editor that crashed leaves: a lock file no process holds, noting its names.
    void putDeadLock(const std::string& at, const std::string& notes) {
        // Written by size, because the notes contain zero bytes.
        std::ofstream(at, std::ios::binary).write(notes.data(), std::streamsize(notes.size()));
    }
    // The names directly inside a folder, hidden files and folders included, so a comparison also
    // catches anything left over.
    std::set<std::string> entries(const std::string& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    static int modeOf(const std::string& at) {
        // Filled by lstat, which describes a link itself and not its target.
        struct stat info {};
        ::lstat(at.c_str(), &info);
        return int(info.st_mode & 0777);
    }
};

TEST_F(SharedTempFolderTest, TwoEditorsInOneFolderNeverHoldTheSameName) {
    auto first = SharedTempFolder::open(folder_);
    auto second = SharedTempFolder::open(folder_);
    EXPECT_TRUE(first->claim({"temp bodya.bmp", "temp maska.bmp"}));
    EXPECT_TRUE(fs::is_regular_file(path("temp bodya.bmp")));
    put(path("temp bodya.bmp"), "first's picture");

    EXPECT_FALSE(second->claim({"temp bodya.bmp", "temp maska.bmp"}));
    // temp bodyb.bmp is free but the mask is held, so the claim fails as a whole. The next check
    // makes sure that the free name wasn't left behind as a file.
    EXPECT_FALSE(second->claim({"temp bodyb.bmp", "temp maska.bmp"}));
    EXPECT_FALSE(fs::exists(path("temp bodyb.bmp")));
    EXPECT_EQ(contentOf(path("temp bodya.bmp")), "first's picture");
    EXPECT_TRUE(second->claim({"temp bodyc.bmp"}));

    // Giving names back deletes their files, which is why the first picture is gone before the
    // second editor claims the name.
    first->release({"temp bodya.bmp", "temp maska.bmp"});
    EXPECT_FALSE(fs::exists(path("temp bodya.bmp")));
    EXPECT_TRUE(second->claim({"temp bodya.bmp", "temp maska.bmp"}));
}

// A name stays another editor's while its file is gone for a moment (an import replacing
// it), whether that editor started before or after this one last looked, and is free once
// that editor gives it back or ends.
TEST_F(SharedTempFolderTest, ANameHeldWhileItsFileIsGoneIsNotTaken) {
    auto early = SharedTempFolder::open(folder_);
    ASSERT_TRUE(early->claim({"temp bodyx.bmp"}));
    auto holder = SharedTempFolder::open(folder_);
    ASSERT_TRUE(holder->claim({"temp bodya.bmp"}));
    ASSERT_TRUE(holder->claim({"temp bodyb.bmp"}));
    auto late = SharedTempFolder::open(folder_);
    for (const char* name : {"temp bodya.bmp", "temp bodyb.bmp"}) fs::remove(path(name));

    for (SharedTempFolder* other : {early.get(), late.get()})
        EXPECT_FALSE(other->claim({"temp bodya.bmp"}));
    EXPECT_FALSE(fs::exists(path("temp bodya.bmp")));
    holder->release({"temp bodya.bmp"});
    EXPECT_TRUE(early->claim({"temp bodya.bmp"}));

    EXPECT_FALSE(late->claim({"temp bodyb.bmp"}));
    holder.reset();
    EXPECT_TRUE(late->claim({"temp bodyb.bmp"}));
}

// The editor writes only bitmaps it made itself: whoever left a file under a name, and
// however open that file is, the name is not taken.
TEST_F(SharedTempFolderTest, ANameSomeFileHasIsNotTaken) {
    put(path("temp bodya.bmp"), "left over");
    put(path("temp bodyb.bmp"), "");
    fs::permissions(path("temp bodyb.bmp"), fs::perms(0666));
    if (kelvo::testing::runningAsRoot()) {
        ASSERT_EQ(::chown(path("temp bodyb.bmp").c_str(), kelvo::testing::kNobodyUser,
                          kelvo::testing::kNobodyGroup),
                  0);
    }
    auto editor = SharedTempFolder::open(folder_);
    EXPECT_FALSE(editor->claim({"temp bodya.bmp"}));
    EXPECT_FALSE(editor->claim({"temp bodyc.bmp", "temp bodyb.bmp"}));
    EXPECT_FALSE(fs::exists(path("temp bodyc.bmp")));
    EXPECT_EQ(contentOf(path("temp bodya.bmp")), "left over");
    EXPECT_EQ(contentOf(path("temp bodyb.bmp")), "");
    ASSERT_TRUE(editor->claim({"temp bodya (2).bmp"}));
    EXPECT_EQ(modeOf(path("temp bodya (2).bmp")), 0600);
}

TEST_F(SharedTempFolderTest, WhatACrashedEditorHeldIsRemovedUnlessAnotherTookItOver) {
    auto running = SharedTempFolder::open(folder_);
    ASSERT_TRUE(running->claim({"temp taken.bmp"}));
    for (const char* name :
         {"temp held.bmp", "temp released.bmp", "temp taken.bmp", "temp unnoted.bmp"})
        put(path(name), name);
    const std::string dead = path(".kelvo-editor-1-AbCdEf.lock");
    putDeadLock(dead, "+temp held.bmp\0+temp released.bmp\0+temp taken.bmp\0-temp released.bmp\0"s);

    auto next = SharedTempFolder::open(folder_);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(path("temp held.bmp")));
    for (const char* name : {"temp released.bmp", "temp taken.bmp", "temp unnoted.bmp"})
        EXPECT_TRUE(fs::exists(path(name))) << name;
    EXPECT_FALSE(next->claim({"temp taken.bmp"}));
}

TEST_F(SharedTempFolderTest, LeavingRemovesTheLockAndWhatIsStillClaimed) {
    put(path("other"), "not the editor's");
    {
        auto editor = SharedTempFolder::open(folder_);
        EXPECT_TRUE(fs::exists(editor->lockPath()));
        EXPECT_EQ(fs::path(editor->lockPath()).parent_path(), fs::path(folder_));
        ASSERT_TRUE(editor->claim({"temp kept.bmp"}));
        ASSERT_TRUE(editor->claim({"temp given back.bmp"}));
        editor->release({"temp given back.bmp"});
    }
    EXPECT_EQ(entries(folder_), std::set<std::string>{"other"});
}

TEST_F(SharedTempFolderTest, APrivateFolderOfItsOwnIsMadeAndRemovedAtExit) {
    // Neither "runtime" nor the folder in it exists yet, so both have to be made.
    const std::string root = path("runtime/kelvo-editor");
    {
        auto editor = SharedTempFolder::openPrivate(root);
        EXPECT_EQ(modeOf(root), 0700);
        EXPECT_EQ(fs::path(editor->path()).parent_path(), fs::path(root));
        EXPECT_EQ(modeOf(editor->path()), 0700);
        ASSERT_TRUE(editor->claim({"temp bodya.bmp"}));
        EXPECT_TRUE(fs::is_regular_file(editor->path() + "/temp bodya.bmp"));
        EXPECT_EQ(entries(root).size(), 2u);  // its folder and its lock
    }
    // The editor's own folder and lock are gone, but the root stays for others.
    EXPECT_TRUE(entries(root).empty());
}

TEST_F(SharedTempFolderTest, FoldersOfProcessesThatNoLongerRunAreRemoved) {
    const std::string root = path("kelvo-editor");
    auto running = SharedTempFolder::openPrivate(root);
    fs::create_directory(root + "/kelvo-editor-1-AbCdEf");
    put(root + "/kelvo-editor-1-AbCdEf/temp bodya.bmp", "crashed");
    // The notes are empty, so the picture isn't listed. It must go all the same, because a private
    // folder is removed with everything in it. The lock bears the folder's name with .lock added.
    putDeadLock(root + "/kelvo-editor-1-AbCdEf.lock", "");

    auto next = SharedTempFolder::openPrivate(root);
    // Just the folder and lock of the two live editors remain; clearing must not touch those of
    // the first.
    EXPECT_EQ(entries(root),
              (std::set<std::string>{fs::path(running->path()).filename().string(),
                                     fs::path(running->lockPath()).filename().string(),
                                     fs::path(next->path()).filename().string(),
                                     fs::path(next->lockPath()).filename().string()}));
}

// A root that others may enter, or that is a link, is left as it is: the editor's folder
// goes into a fresh private root beside it.
TEST_F(SharedTempFolderTest, ARootThatIsNotPrivateIsLeftForAFreshOne) {
    const std::string loose = path("loose");
    fs::create_directory(loose);
    fs::permissions(loose, fs::perms::all);
    fs::create_directory_symlink(loose, path("link"));
    for (const std::string& root : {loose, path("link")}) {
        auto editor = SharedTempFolder::openPrivate(root);
        const fs::path madeRoot = fs::path(editor->path()).parent_path();
        EXPECT_TRUE(madeRoot.string().starts_with(root + "-")) << madeRoot;
        EXPECT_EQ(modeOf(madeRoot.string()), 0700);
    }
    EXPECT_EQ(modeOf(loose), 0777);
    EXPECT_TRUE(entries(loose).empty());
}

// What another user, or a file under a lock file's name, may leave in a folder the editor
// sweeps; none of it may make the editor remove a file outside the folder, a file that is
// not one of its bitmaps, or anyone else's.
struct PlantedLock {
    const char* name;
    bool byAnotherUser;
    std::string records;
};

void PrintTo(const PlantedLock& c, std::ostream* out) {
    *out << c.name;
}

const PlantedLock kPlantedLocks[] = {
    {"AnotherUsersNotingAPathOutOfTheFolder", true, "+../victim/thesis.txt\0"s},
    {"AnotherUsersNotingTheUsersBitmap", true, "+temp bodymine.bmp\0"s},
    {"OwnNotingAPathOutOfTheFolder", false, "+../victim/thesis.txt\0"s},
    {"OwnNotingAPathThatLooksLikeABitmap", false, "+temp body/../../victim/thesis.txt\0"s},
    {"OwnNotingAFileThatIsNoBitmap", false, "+notes.txt\0"s},
    {"OwnNotingAnotherUsersBitmap", false, "+temp bodytheirs.bmp\0"s},
};

class PlantedLockTest : public SharedTempFolderTest,
                        public ::testing::WithParamInterface<PlantedLock> {};

TEST_P(PlantedLockTest, RemovesNothingButTheUsersBitmaps) {
    const PlantedLock& c = GetParam();
    if (!kelvo::testing::runningAsRoot())
        GTEST_SKIP() << "another user's files take root to make";
    // A folder anyone may add to, as a sticky /tmp-like one is, beside the user's own files.
    fs::permissions(folder_, fs::perms(0755));
    const std::string shared = path("shared");
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    fs::create_directory(path("victim"));
    fs::permissions(path("victim"), fs::perms(0700));
    put(path("victim/thesis.txt"), "years of work");
    put(shared + "/temp bodymine.bmp", "the user's");
    put(shared + "/notes.txt", "the user's");
    fs::create_directory(shared + "/temp body");
    const std::string lock = shared + "/.kelvo-editor-4242-ZZZZZZ.lock";
    const std::string planted = kelvo::testing::asOrdinaryUser([&] {
        std::ofstream(shared + "/temp bodytheirs.bmp") << "theirs";
        if (c.byAnotherUser)
            putDeadLock(lock, c.records);
        return std::string("planted");
    });
    ASSERT_EQ(planted, "planted");
    if (!c.byAnotherUser)
        putDeadLock(lock, c.records);

    SharedTempFolder::open(shared);
    EXPECT_EQ(contentOf(path("victim/thesis.txt")), "years of work");
    for (const char* name : {"temp bodymine.bmp", "notes.txt", "temp bodytheirs.bmp"})
        EXPECT_TRUE(fs::exists(shared + "/" + name)) << name;
}

INSTANTIATE_TEST_SUITE_P(SharedTempFolder, PlantedLockTest, ::testing::ValuesIn(kPlantedLocks),
                         [](const auto& p) { return std::string(p.param.name); });

// The folder of an editor that no longer runs is emptied only if it is a folder of the
// user's: a link in its place is not followed.
TEST_F(SharedTempFolderTest, ALinkInPlaceOfADeadEditorsFolderIsNotFollowed) {
    const std::string root = path("kelvo-editor");
    auto running = SharedTempFolder::openPrivate(root);
    fs::create_directory(path("victim"));
    put(path("victim/thesis.txt"), "years of work");
    fs::create_directory_symlink(path("victim"), root + "/kelvo-editor-1-AbCdEf");
    putDeadLock(root + "/kelvo-editor-1-AbCdEf.lock", "");
    SharedTempFolder::openPrivate(root);
    EXPECT_EQ(contentOf(path("victim/thesis.txt")), "years of work");
}

TEST(ProcessTempFolder, ClaimsEverythingAndWritesNothing) {
    ProcessTempFolder folder("/nowhere");
    EXPECT_EQ(folder.path(), "/nowhere");
    EXPECT_TRUE(folder.claim({"a"}));
    // A second claim on a held name succeeds here, where SharedTempFolder refuses one made by
    // another editor.
    EXPECT_TRUE(folder.claim({"a"}));
}

}  // namespace
}  // namespace kelvo::platform
