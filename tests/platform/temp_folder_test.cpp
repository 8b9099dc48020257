/*
 * Checks how several editors share one folder for temporary files, by opening several
 * SharedTempFolder objects within one process. An editor claims names before using them, notes
 * them in its lock file, and gives them back by release or when the object is destroyed. Opening a
 * folder also clears up after editors that no longer run, going by their lock files. openPrivate
 * instead gives each editor a folder of its own below a common root, and ProcessTempFolder grants
 * every claim tried here without needing a folder at all.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "file_test_support.h"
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

TEST_F(SharedTempFolderTest, AFileNoRunningEditorHoldsIsTakenOver) {
    put(path("temp bodya.bmp"), "left over");
    auto editor = SharedTempFolder::open(folder_);
    EXPECT_TRUE(editor->claim({"temp bodya.bmp"}));
    // A claim on a leftover file keeps its content; it makes the file just when there is none.
    EXPECT_EQ(contentOf(path("temp bodya.bmp")), "left over");
}

TEST_F(SharedTempFolderTest, WhatACrashedEditorHeldIsRemovedUnlessAnotherTookItOver) {
    // Opened before the dead lock is written, since opening is what clears such locks away.
    auto running = SharedTempFolder::open(folder_);
    ASSERT_TRUE(running->claim({"taken"}));
    for (const char* name : {"held", "released", "taken", "unnoted"}) put(path(name), name);
    const std::string dead = path(".kelvo-editor-1-AbCdEf.lock");
    // Each note is a sign, a name and a zero byte: plus for claimed, minus for given back. Read in
    // order they leave "held" and "taken"; the running editor has "taken" by now, so "held" alone
    // may be deleted. The s suffix keeps the zeros inside the string.
    putDeadLock(dead, "+held\0+released\0+taken\0-released\0"s);

    auto next = SharedTempFolder::open(folder_);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(path("held")));
    for (const char* name : {"released", "taken", "unnoted"})
        EXPECT_TRUE(fs::exists(path(name))) << name;
    // The clearing must not have loosened the claim of the running editor.
    EXPECT_FALSE(next->claim({"taken"}));
}

TEST_F(SharedTempFolderTest, LeavingRemovesTheLockAndWhatIsStillClaimed) {
    put(path("other"), "not the editor's");
    {
        auto editor = SharedTempFolder::open(folder_);
        EXPECT_TRUE(fs::exists(editor->lockPath()));
        EXPECT_EQ(fs::path(editor->lockPath()).parent_path(), fs::path(folder_));
        ASSERT_TRUE(editor->claim({"kept"}));
        ASSERT_TRUE(editor->claim({"given back"}));
        editor->release({"given back"});
    }
    // The lock and "kept" went with the editor; a file it never claimed stays.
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

TEST_F(SharedTempFolderTest, APrivateRootIsMadePrivateAndALinkInItsPlaceIsRefused) {
    const std::string root = path("loose");
    fs::create_directory(root);
    fs::permissions(root, fs::perms::all);
    // The result is dropped at once, which removes the editor's own folder; the mode set on the
    // root outlasts it.
    SharedTempFolder::openPrivate(root);
    EXPECT_EQ(modeOf(root), 0700);

    fs::create_directory_symlink(root, path("link"));
    // The link leads to a folder that has just been accepted, so the refusal is for the link
    // itself.
    EXPECT_EQ(errorOf([&] { SharedTempFolder::openPrivate(path("link")); }), kFileAccessDenied);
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
