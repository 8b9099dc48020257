#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "file_test_support.h"
#include "pipe_release.h"
#include "platform/file_error.h"
#include "platform/file_system.h"

namespace kelvo::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

class PosixFileSystemTest : public TempFolderTest {
  protected:
    void put(const std::string& name, const std::string& content) {
        std::ofstream(path(name), std::ios::binary) << content;
    }
    std::string contentOf(const std::string& name) {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    PosixFileSystem files_;
};

TEST_F(PosixFileSystemTest, WritesAndReadsBackByOffset) {
    files_.writeAll(path("a.bin"), Bytes{1, 2, 3, 4, 5});
    auto file = files_.openRead(path("a.bin"));
    EXPECT_EQ(file->size(), 5u);
    EXPECT_EQ(file->read(1, 3), (Bytes{2, 3, 4}));
    EXPECT_EQ(file->read(5, 0), Bytes{});
    file->close();
    file->close();
    EXPECT_EQ(files_.readAll(path("a.bin")), (Bytes{1, 2, 3, 4, 5}));
}

TEST_F(PosixFileSystemTest, CreateEmptiesAnExistingFile) {
    put("a.bin", "old content");
    auto file = files_.create(path("a.bin"));
    file->write(2, Bytes{7});
    file->close();
    EXPECT_EQ(contentOf("a.bin"), std::string("\0\0\7", 3));
}

TEST_F(PosixFileSystemTest, ReportsMissingFilesAndFolders) {
    EXPECT_EQ(errorOf([&] { files_.openRead(path("missing.ico")); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { files_.create(path("no-folder/new.ico")); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { files_.remove(path("missing.ico")); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { files_.rename(path("missing.ico"), path("b.ico")); }), kFileNotFound);
}

TEST_F(PosixFileSystemTest, RefusesAFolderInPlaceOfAFile) {
    std::filesystem::create_directory(path("sub"));
    EXPECT_EQ(errorOf([&] { files_.openRead(path("sub")); }), kFileAccessDenied);
    EXPECT_EQ(errorOf([&] { files_.create(path("sub")); }), kFileAccessDenied);
    EXPECT_FALSE(files_.fileExists(path("sub")));
}

TEST_F(PosixFileSystemTest, RefusesAPipeOrADeviceAtOnceByName) {
    ASSERT_EQ(::mkfifo(path("pipe.ico").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/null", path("null.ico"));
    for (const char* name : {"pipe.ico", "null.ico"}) {
        testing::PipeRelease release(path("pipe.ico"));
        EXPECT_EQ(errorOf([&] { files_.openRead(path(name)); }), notAFileText(path(name)));
        EXPECT_FALSE(files_.fileExists(path(name)));
    }
}

TEST_F(PosixFileSystemTest, CreateNewTakesOnlyAFreeNameAndNeverFollowsALink) {
    put("taken.bin", "theirs");
    std::filesystem::create_symlink(path("taken.bin"), path("link.bin"));
    std::filesystem::create_symlink(path("nowhere.bin"), path("dangling.bin"));
    for (const char* name : {"taken.bin", "link.bin", "dangling.bin"})
        EXPECT_EQ(files_.createNew(path(name)), nullptr) << name;
    EXPECT_EQ(contentOf("taken.bin"), "theirs");
    EXPECT_FALSE(std::filesystem::exists(path("nowhere.bin")));
    auto file = files_.createNew(path("free.bin"));
    ASSERT_NE(file, nullptr);
    file->write(0, Bytes{7});
    file->close();
    EXPECT_EQ(contentOf("free.bin"), "\7");
}

TEST_F(PosixFileSystemTest, MayWriteAsOpeningForWritingWould) {
    put("open.bin", "x");
    put("locked.bin", "x");
    std::filesystem::permissions(path("locked.bin"), std::filesystem::perms::owner_read);
    EXPECT_TRUE(files_.mayWrite(path("open.bin")));
    // Permission bits refuse nothing to root, as with any editor.
    EXPECT_EQ(files_.mayWrite(path("locked.bin")), ::geteuid() == 0);
}

TEST_F(PosixFileSystemTest, ReadPastTheEndFails) {
    put("short.bin", "abc");
    auto file = files_.openRead(path("short.bin"));
    EXPECT_EQ(errorOf([&] { file->read(1, 3); }), kReadBeyondEnd);
    EXPECT_EQ(errorOf([&] { file->read(10, 1); }), kReadBeyondEnd);
    EXPECT_EQ(file->read(0, 3), (Bytes{'a', 'b', 'c'}));
}

TEST_F(PosixFileSystemTest, AScratchWriteMakesTheWholeFileItsBytesAndRefusesLinks) {
    put("a.bin", "older and longer content");
    files_.writeScratch(path("a.bin"), Bytes{'n', 'e', 'w'});
    EXPECT_EQ(contentOf("a.bin"), "new");
    files_.writeScratch(path("b.bin"), Bytes{1, 2});
    EXPECT_EQ(files_.readAll(path("b.bin")), (Bytes{1, 2}));
    put("target.bin", "keep");
    std::filesystem::create_symlink(path("target.bin"), path("link.bin"));
    EXPECT_EQ(errorOf([&] { files_.writeScratch(path("link.bin"), Bytes{1}); }), kFileAccessDenied);
    EXPECT_EQ(contentOf("target.bin"), "keep");
}

TEST_F(PosixFileSystemTest, CreateRefusesASymbolicLinkAndLeavesItsTarget) {
    put("target.bin", "keep");
    std::filesystem::create_symlink(path("target.bin"), path("link.bin"));
    std::filesystem::create_symlink(path("nowhere.bin"), path("dangling.bin"));
    EXPECT_EQ(errorOf([&] { files_.create(path("link.bin")); }), kFileAccessDenied);
    EXPECT_EQ(errorOf([&] { files_.create(path("dangling.bin")); }), kFileAccessDenied);
    EXPECT_EQ(contentOf("target.bin"), "keep");
    EXPECT_FALSE(std::filesystem::exists(path("nowhere.bin")));
}

TEST_F(PosixFileSystemTest, RenameReplacesTheTarget) {
    put("from.bin", "new");
    put("to.bin", "old");
    files_.rename(path("from.bin"), path("to.bin"));
    EXPECT_FALSE(files_.fileExists(path("from.bin")));
    EXPECT_EQ(contentOf("to.bin"), "new");
}

TEST_F(PosixFileSystemTest, RemoveDeletesTheFile) {
    put("a.bin", "x");
    EXPECT_TRUE(files_.fileExists(path("a.bin")));
    files_.remove(path("a.bin"));
    EXPECT_FALSE(files_.fileExists(path("a.bin")));
}

TEST_F(PosixFileSystemTest, CurrentDirectoryIsTheProcesses) {
    char expected[PATH_MAX];
    ASSERT_NE(::getcwd(expected, sizeof expected), nullptr);
    EXPECT_EQ(files_.currentDirectory(), expected);
}

TEST_F(PosixFileSystemTest, PermissionBitsRefuseAccess) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits refuse nothing to root";
    put("locked.bin", "x");
    ::chmod(path("locked.bin").c_str(), 0);
    EXPECT_EQ(errorOf([&] { files_.openRead(path("locked.bin")); }), kFileAccessDenied);
    ::chmod(folder_.c_str(), 0500);
    EXPECT_EQ(errorOf([&] { files_.create(path("new.bin")); }), kFileAccessDenied);
    EXPECT_EQ(errorOf([&] { files_.remove(path("locked.bin")); }), kFileAccessDenied);
}

}  // namespace
}  // namespace kelvo::platform
