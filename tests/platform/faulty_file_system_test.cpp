/*
 * Checks a file system wrapper that counts the operations passing through it and makes chosen ones
 * fail, by their number or by kind and path. Typically a test arms a failure, acts through the
 * wrapper, then compares the error text or looks at the real disk underneath. Numbers count from
 * the moment of arming, so the order of arming and acting decides which operation is hit.
 */
#include <gtest/gtest.h>

#include "faulty_file_system.h"
#include "file_test_support.h"
#include "platform/file_error.h"
#include "platform/file_system.h"

namespace kelvo::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

class FaultyFileSystemTest : public TempFolderTest {
  protected:
    // Stands before files_, which is built on it, as members are built in the order declared.
    // Asking disk_ directly shows what really reached the folder, with no failure in the way.
    PosixFileSystem disk_;
    FaultyFileSystem files_{disk_};
};

TEST_F(FaultyFileSystemTest, CountsEveryOperationOnFilesAndNames) {
    files_.writeAll(path("a.bin"), Bytes{1, 2});  // create, write, close
    EXPECT_EQ(files_.operationCount(), 3);
    files_.readAll(path("a.bin"));  // open, read, close; size is not counted
    EXPECT_EQ(files_.operationCount(), 6);
    files_.rename(path("a.bin"), path("b.bin"));
    files_.remove(path("b.bin"));
    // Rename and remove count one each, 6 + 2 = 8; the two questions after them add nothing.
    EXPECT_EQ(files_.operationCount(), 8);
    files_.fileExists(path("b.bin"));
    files_.currentDirectory();
    EXPECT_EQ(files_.operationCount(), 8);
    files_.makeFolder(path("f"));
    files_.makeSymbolicLink("b.bin", path("f/link"));
    files_.listFolder(path("f"));
    files_.remove(path("f/link"));
    files_.removeFolder(path("f"));
    files_.entryKind(path("f"));
    // Five of the six calls count, 8 + 5 = 13; entryKind only asks and does not.
    EXPECT_EQ(files_.operationCount(), 13);
}

TEST_F(FaultyFileSystemTest, FailsLinksAndFolderMakingByKind) {
    files_.failOn(FaultyFileSystem::Operation::Link, "/default", kDiskFull);
    files_.failOn(FaultyFileSystem::Operation::Other, "/cursors", kFileAccessDenied);
    EXPECT_EQ(errorOf([&] { files_.makeFolder(path("cursors")); }), kFileAccessDenied);
    EXPECT_EQ(errorOf([&] { files_.makeSymbolicLink("x", path("default")); }), kDiskFull);
    EXPECT_EQ(files_.entryKind(path("cursors")), std::nullopt);
    EXPECT_EQ(files_.entryKind(path("default")), std::nullopt);
    // A link of another name is let through, and it is reported as a link although its target x
    // does not exist.
    files_.makeSymbolicLink("x", path("arrow"));
    EXPECT_EQ(files_.entryKind(path("arrow")), EntryKind::Link);
}

TEST_F(FaultyFileSystemTest, FailsTheChosenOperationOnce) {
    files_.writeAll(path("a.bin"), Bytes{1, 2});
    // Counted from here: opening is 1 and the read is 2, whatever writeAll did before. The failure
    // is then spent, so the same read succeeds.
    files_.failOperation(2, kReadBeyondEnd);
    auto file = files_.openRead(path("a.bin"));
    EXPECT_EQ(errorOf([&] { file->read(0, 2); }), kReadBeyondEnd);
    EXPECT_EQ(file->read(0, 2), (Bytes{1, 2}));
}

TEST_F(FaultyFileSystemTest, ARefusedCreateMakesNoFile) {
    files_.failOperation(1, kFileAccessDenied);
    EXPECT_EQ(errorOf([&] { files_.create(path("new.bin")); }), kFileAccessDenied);
    EXPECT_FALSE(disk_.fileExists(path("new.bin")));
}

TEST_F(FaultyFileSystemTest, ZeroDisarms) {
    files_.failOperation(1, kDiskFull);
    // Takes back the failure armed just above, which would have hit the create inside writeAll.
    files_.failOperation(0, "");
    EXPECT_NO_THROW(files_.writeAll(path("a.bin"), Bytes{1}));
}

TEST_F(FaultyFileSystemTest, FailsWritesToMatchingPathsOnly) {
    files_.failWritesTo(".ico", kDiskFull);
    EXPECT_EQ(errorOf([&] { files_.writeAll(path("icon.ico"), Bytes{1}); }), kDiskFull);
    EXPECT_NO_THROW(files_.writeAll(path("icon.bmp"), Bytes{1}));
    files_.failWritesTo(".ico", "");
    EXPECT_NO_THROW(files_.writeAll(path("icon.ico"), Bytes{1}));
}

TEST_F(FaultyFileSystemTest, AFailedCloseIsNotRepeated) {
    auto file = files_.create(path("a.bin"));
    // Armed after the create, so the close is operation 1. The second close passes, so a handle
    // can be closed again after the error.
    files_.failOperation(1, kDiskFull);
    EXPECT_EQ(errorOf([&] { file->close(); }), kDiskFull);
    EXPECT_NO_THROW(file->close());
}

TEST_F(FaultyFileSystemTest, FailsTheChosenOccurrencesOfOneKindOnMatchingPaths) {
    using Operation = FaultyFileSystem::Operation;
    files_.writeAll(path("a.ico"), Bytes{1});
    // Fails the second and third matching writes, counted from here. The write to a.bmp does not
    // match, so the four writes to a.ico below pass, fail, fail and pass.
    files_.failOn(Operation::Write, ".ico", kDiskFull, 2, 2);
    files_.failOn(Operation::Flush, ".bak", kDiskFull);
    EXPECT_NO_THROW(files_.writeAll(path("a.ico"), Bytes{1}));
    EXPECT_NO_THROW(files_.writeAll(path("a.bmp"), Bytes{1}));
    EXPECT_EQ(errorOf([&] { files_.writeAll(path("a.ico"), Bytes{1}); }), kDiskFull);
    EXPECT_EQ(errorOf([&] { files_.openWrite(path("a.ico"))->write(0, Bytes{1}); }), kDiskFull);
    EXPECT_NO_THROW(files_.openWrite(path("a.ico"))->write(0, Bytes{1}));
    // Closing a file read is no flush.
    files_.writeAll(path("b.ico"), Bytes{2});
    // The .bak file is made by a rename because writing it directly would already meet the flush
    // armed to fail.
    files_.rename(path("b.ico"), path("b.bak"));
    EXPECT_NO_THROW(files_.readAll(path("b.bak")));
    // Closing a file that was written does count as a flush, so writeAll fails here.
    EXPECT_EQ(errorOf([&] { files_.writeAll(path("b.bak"), Bytes{1}); }), kDiskFull);
    files_.clearFailures();
    EXPECT_NO_THROW(files_.writeAll(path("b.bak"), Bytes{1}));
}

TEST_F(FaultyFileSystemTest, ARenameLosesTheChosenFileOnly) {
    files_.writeAll(path("a.ico"), Bytes{1});
    files_.writeAll(path("b.ico"), Bytes{1});
    // No rename is made in this test; only the answer renameKeepsFile gives beforehand changes.
    files_.makeRenameLoseFile(path("a.ico"));
    EXPECT_FALSE(files_.renameKeepsFile(path("a.ico")));
    EXPECT_TRUE(files_.renameKeepsFile(path("b.ico")));
}

TEST_F(FaultyFileSystemTest, AKilledProgramDoesNothingMore) {
    // The create is 1 and the write is 2, so the file exists but stays empty. Every call after the
    // kill throws as well, so the remove leaves the file in place.
    files_.killAt(2);
    auto file = files_.create(path("a.bin"));
    EXPECT_EQ(errorOf([&] { file->write(0, Bytes{1}); }), "Killed");
    EXPECT_EQ(errorOf([&] { files_.remove(path("a.bin")); }), "Killed");
    EXPECT_TRUE(disk_.fileExists(path("a.bin")));
    EXPECT_EQ(disk_.readAll(path("a.bin")), Bytes{});
    files_.killAt(0);
    EXPECT_NO_THROW(files_.remove(path("a.bin")));
}

// What a cut loses: names not yet flushed with their folder, and files written but not yet
// flushed, the one being written at the cut among them; a rename takes the loss along.
TEST_F(FaultyFileSystemTest, APowerCutLosesWhatWasNotFlushed) {
    files_.writeAll(path("flushed.bin"), Bytes{1});
    // Without this the name flushed.bin would itself be among those lost at the cut.
    files_.flushFolder(folder_);
    files_.writeScratch(path("scratch.bin"), Bytes{1});
    files_.rename(path("scratch.bin"), path("moved.bin"));
    std::vector<std::string> lostAtCut;
    // The openWrite is 1 and the write is 2. The callback copies the lost names as they stand at
    // that moment, and the write itself raises no error.
    files_.cutPowerAt(2, [&] { lostAtCut = *files_.namesLostAtCut(); });
    auto file = files_.openWrite(path("flushed.bin"));
    file->write(0, Bytes{2});
    EXPECT_EQ(lostAtCut, std::vector<std::string>{path("moved.bin")});
    // flushed.bin is listed for the write under way at the cut, moved.bin for scratch bytes that
    // were not flushed under either name.
    EXPECT_EQ(*files_.filesUnflushedAtCut(),
              (std::vector<std::string>{path("flushed.bin"), path("moved.bin")}));
}

}  // namespace
}  // namespace kelvo::platform
