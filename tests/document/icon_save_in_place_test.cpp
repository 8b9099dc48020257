#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "faulty_file_system.h"
#include "icon_test_support.h"
#include "ordinary_user.h"
#include "platform/file_error.h"

namespace kelvo::document {
namespace {

using namespace test_support;
using kelvo::testing::asOrdinaryUser;
using kelvo::testing::kNobodyGroup;
using kelvo::testing::kNobodyUser;
using kelvo::testing::runningAsRoot;
using Operation = platform::FaultyFileSystem::Operation;
namespace fs = std::filesystem;

// Follows symbolic links, so for a link it reports on the file that the link reaches.
struct stat statusOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

// A saved 32x32 icon at one/a.ico, painted since and not yet saved again.
class InPlaceSaveTest : public IconHomeTest {
  protected:
    void SetUp() override {
        fs::create_directory(home.file("one"));
        doc = paintedDocument(Kind::Icon, 0, home.file("one/a.ico"));
        saveDocument(doc, files, temps, doc.fileName);
        before = readBytes(doc.fileName);
        inode = statusOf(doc.fileName).st_ino;
        doc.picToUse.bitmap().setIndex(3, 3, 7);
    }
    // Backup copies wherever the editor may have left one.
    std::vector<std::string> backups() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(home.path()))
            if (entry.path().extension() == ".backup" || entry.path().extension() == ".saving")
                found.push_back(entry.path().string());
        return found;
    }
    void expectNewPicture(const std::string& path) {
        EXPECT_EQ(opened(path).picToUse.bitmap().index(3, 3), 7) << path;
    }

    Document doc;
    Bytes before;
    ino_t inode = 0;
};

TEST_F(InPlaceSaveTest, AHardLinkedFileStaysOneFileAndBothNamesShowTheNewPicture) {
    fs::create_hard_link(doc.fileName, home.file("one/b.ico"));
    saveDocument(doc, files, temps, doc.fileName);
    EXPECT_EQ(statusOf(doc.fileName).st_ino, inode);
    EXPECT_EQ(fs::hard_link_count(doc.fileName), 2u);
    EXPECT_EQ(readBytes(home.file("one/b.ico")), readBytes(doc.fileName));
    expectNewPicture(home.file("one/b.ico"));
    EXPECT_TRUE(backups().empty());
}

TEST_F(InPlaceSaveTest, SaveAsOverAHardLinkedFileWritesIntoItAndMovesTheTemporaryFiles) {
    // Longer than the 766 bytes of an icon, so old bytes would remain at the end if the file were
    // not cut.
    writeBytes(home.file("one/other.ico"), Bytes(5000, 0x42));
    fs::create_hard_link(home.file("one/other.ico"), home.file("one/twin.ico"));
    const ino_t otherInode = statusOf(home.file("one/other.ico")).st_ino;
    // The inode to keep here is that of the file being saved over, not the one the document came
    // from.
    saveDocument(doc, files, temps, home.file("one/other.ico"));
    EXPECT_EQ(statusOf(home.file("one/other.ico")).st_ino, otherInode);
    // The longer old content is cut off at the new file's end.
    EXPECT_EQ(fs::file_size(home.file("one/twin.ico")), 766u);
    expectNewPicture(home.file("one/twin.ico"));
    // The document now goes by the new name, and so do its temporary files, while the first file
    // keeps its old content.
    EXPECT_EQ(doc.fileName, home.file("one/other.ico"));
    EXPECT_EQ(fs::path(doc.temp.body).filename(), "temp bodyother.ico.bmp");
    EXPECT_EQ(readBytes(home.file("one/a.ico")), before);
    EXPECT_TRUE(backups().empty());
}

TEST_F(InPlaceSaveTest, AFileWithAnAccessListKeepsIt) {
    const Bytes acl = kelvo::testing::accessListGranting(1234);
    ASSERT_EQ(
        ::setxattr(doc.fileName.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
    saveDocument(doc, files, temps, doc.fileName);
    EXPECT_EQ(statusOf(doc.fileName).st_ino, inode);
    // The spare 16 bytes leave room for a list that has grown, so a changed list shows up as a
    // mismatch rather than as a failed read.
    Bytes kept(acl.size() + 16);
    const ssize_t n =
        ::getxattr(doc.fileName.c_str(), "system.posix_acl_access", kept.data(), kept.size());
    ASSERT_GT(n, 0);
    kept.resize(std::size_t(n));
    EXPECT_EQ(kept, acl);
    expectNewPicture(doc.fileName);
}

// The link stays a link, and the file it reaches stays one file with both its names.
TEST_F(InPlaceSaveTest, ALinkToAHardLinkedFileIsWrittenThroughInPlace) {
    fs::create_hard_link(doc.fileName, home.file("one/b.ico"));
    fs::create_symlink(doc.fileName, home.file("alias.ico"));
    // Saves under the link's name. Replacing that name by a rename would turn the link into a
    // plain file and leave both real names with the old picture.
    saveDocument(doc, files, temps, home.file("alias.ico"));
    EXPECT_TRUE(fs::is_symlink(home.file("alias.ico")));
    // By now the document is named after the link; the status call follows it, so this is still
    // the inode of the real file.
    EXPECT_EQ(statusOf(doc.fileName).st_ino, inode);
    expectNewPicture(home.file("one/b.ico"));
    EXPECT_EQ(doc.fileName, home.file("alias.ico"));
    EXPECT_TRUE(backups().empty());
}

// Root may give the new file any owner, so the atomic rename still keeps everything.
TEST_F(InPlaceSaveTest, RootKeepsAnotherUsersOwnerAndGroupOnTheReplacedFile) {
    // Changing a file's owner takes root's rights, so the setup below cannot be made without them.
    if (!runningAsRoot())
        GTEST_SKIP() << "only root may give a file another owner";
    ASSERT_EQ(::chown(doc.fileName.c_str(), 1234, 1235), 0);
    fs::permissions(doc.fileName, fs::perms(0640));
    saveDocument(doc, files, temps, doc.fileName);
    // The inode is not compared, since a replaced file is allowed here; owner, group and mode are
    // what must survive.
    const struct stat after = statusOf(doc.fileName);
    EXPECT_EQ(after.st_uid, 1234u);
    EXPECT_EQ(after.st_gid, 1235u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    expectNewPicture(doc.fileName);
}

// What an ordinary user meets: the permission bits of the file and its folder, and owners.
struct UserCase {
    const char* name;
    fs::perms folderMode;
    fs::perms fileMode;
    uid_t fileOwner;  // kNobodyUser: the saver's own
    gid_t fileGroup;
    const char* outcome;  // "saved" or the error shown
};

void PrintTo(const UserCase& c, std::ostream* out) {
    *out << c.name;
}

// Writing into a file needs write permission on the file, while a rename needs it on the folder. A
// read-only file in a writable folder could thus be replaced, but the save must refuse it. In a
// read-only folder a writable file can still be saved, though no backup can be created beside it.
// For another user's file, or a group the user is not in, a new file could not be given the same
// owner and group.
const UserCase kUserCases[] = {
    {"WritableFileInReadOnlyFolder", fs::perms(0555), fs::perms(0644), kNobodyUser, kNobodyGroup,
     "saved"},
    {"AnotherUsersWritableFile", fs::perms(0755), fs::perms(0666), 1234, 1234, "saved"},
    {"OwnFileOfAGroupTheUserIsNotIn", fs::perms(0755), fs::perms(0664), kNobodyUser, 1235, "saved"},
    {"ReadOnlyFileInWritableFolder", fs::perms(0755), fs::perms(0444), kNobodyUser, kNobodyGroup,
     "File access denied"},
    {"ReadOnlyFileInReadOnlyFolder", fs::perms(0555), fs::perms(0444), kNobodyUser, kNobodyGroup,
     "File access denied"},
    // Its old content cannot be kept, so it is not written over.
    {"WriteOnlyFileInReadOnlyFolder", fs::perms(0555), fs::perms(0200), kNobodyUser, kNobodyGroup,
     "File access denied"},
};

class OrdinaryUserSave : public InPlaceSaveTest, public ::testing::WithParamInterface<UserCase> {};

TEST_P(OrdinaryUserSave, KeepsTheFileWhereARenameWouldNot) {
    const UserCase& c = GetParam();
    // True when the file must belong to someone other than the saving user, or to another group.
    const bool foreign = c.fileOwner != kNobodyUser || c.fileGroup != kNobodyGroup;
    if (!runningAsRoot() && foreign)
        GTEST_SKIP() << "only root can hand the file to another owner";
    // Without root the files already belong to the user who runs the test. With root they are
    // handed over first, and the file under test gets its special owner only afterwards, or this
    // loop would undo it.
    if (runningAsRoot()) {
        // The ordinary user the save runs as owns the start folder and all in it.
        ASSERT_EQ(::chown(home.path().c_str(), kNobodyUser, kNobodyGroup), 0);
        for (const auto& entry : fs::recursive_directory_iterator(home.path()))
            ASSERT_EQ(::lchown(entry.path().c_str(), kNobodyUser, kNobodyGroup), 0);
    }
    if (foreign) {
        ASSERT_EQ(::chown(doc.fileName.c_str(), c.fileOwner, c.fileGroup), 0);
    }
    fs::permissions(doc.fileName, c.fileMode);
    fs::permissions(home.file("one"), c.folderMode);

    // Turns success and a file error into one string, so that both can be compared with the
    // expected outcome. Other exceptions are not caught here.
    const std::string outcome = asOrdinaryUser([&] {
        try {
            saveDocument(doc, files, temps, doc.fileName);
            return std::string("saved");
        } catch (const platform::FileError& e) {
            return std::string(e.what());
        }
    });
    // Without write permission on the folder, an ordinary user could not delete the files in it
    // afterwards.
    fs::permissions(home.file("one"), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(outcome, c.outcome);
    const struct stat after = statusOf(doc.fileName);
    // Holds for refused saves too: the file must be neither replaced nor given another mode.
    EXPECT_EQ(after.st_ino, inode);
    EXPECT_EQ(after.st_mode & 07777, unsigned(c.fileMode));
    if (foreign) {
        EXPECT_EQ(after.st_uid, c.fileOwner);
        EXPECT_EQ(after.st_gid, c.fileGroup);
    }
    // A file with mode 0200 cannot be read back by an ordinary user. The bit is added only after
    // the mode has been compared.
    fs::permissions(doc.fileName, fs::perms::owner_read, fs::perm_options::add);
    if (std::string(c.outcome) == "saved")
        expectNewPicture(doc.fileName);
    else
        EXPECT_EQ(readBytes(doc.fileName), before);
    EXPECT_TRUE(backups().empty());
}

INSTANTIATE_TEST_SUITE_P(SaveFile, OrdinaryUserSave, ::testing::ValuesIn(kUserCases),
                         [](const auto& p) { return std::string(p.param.name); });

// One step of writing over a file fails (the first `count` times from the `first`-th on);
// `also` adds a second failure to the same save.
struct FaultRule {
    Operation kind;
    const char* suffix;
    // Counts from 1 among the matching operations: first 2 with count 2 fails the second and the
    // third.
    int first = 1;
    int count = 1;
};

// Where the old content must be found after the failed save. It is Removed when the file itself
// still has that content.
enum class Backup { Removed, KeptBeside, KeptInEditorsFolder };

struct InPlaceFault {
    const char* name;
    FaultRule rule;
    std::optional<FaultRule> also;
    Backup backup;
};

void PrintTo(const InPlaceFault& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* kTarget = "/a.ico";
constexpr const char* kBackup = ".backup";
// The backup copy beside the file, before it takes its name.
constexpr const char* kStagedBackup = "/.a.ico.saving";

const InPlaceFault kInPlaceFaults[] = {
    {"ReadingTheOldContent", {Operation::Read, kTarget}, {}, Backup::Removed},
    {"BackupWrite", {Operation::Write, kStagedBackup}, {}, Backup::Removed},
    {"BackupFlush", {Operation::Flush, kStagedBackup}, {}, Backup::Removed},
    {"BackupRename", {Operation::Rename, kStagedBackup}, {}, Backup::Removed},
    {"BackupFolderOfTheEditor",
     {Operation::Open, kStagedBackup},
     {{Operation::Other, "/backups"}},
     Backup::Removed},
    {"OpenForWriting", {Operation::Open, kTarget, 2}, {}, Backup::Removed},
    // Refused for good, the file was never touched: nothing to put back, no copy to keep.
    {"OpenForWritingEveryTime", {Operation::Open, kTarget, 2, 2}, {}, Backup::Removed},
    {"InPlaceWrite", {Operation::Write, kTarget}, {}, Backup::Removed},
    {"Truncate", {Operation::Truncate, kTarget}, {}, Backup::Removed},
    {"Flush", {Operation::Flush, kTarget}, {}, Backup::Removed},
    {"RestoreOpen",
     {Operation::Write, kTarget},
     {{Operation::Open, kTarget, 3}},
     Backup::KeptBeside},
    {"RestoreWrite", {Operation::Write, kTarget, 1, 2}, {}, Backup::KeptBeside},
    {"RestoreTruncate", {Operation::Truncate, kTarget, 1, 2}, {}, Backup::KeptBeside},
    {"RestoreFlush", {Operation::Flush, kTarget, 1, 2}, {}, Backup::KeptBeside},
    {"RestoreWithTheBackupInTheEditorsFolder",
     {Operation::Write, kTarget, 1, 2},
     {{Operation::Open, kStagedBackup}},
     Backup::KeptInEditorsFolder},
};

// A power cut while the file is written over leaves its old content in the backup copy,
// beside it or in the editor's own folder, only if the copy's name reached the disk first.
TEST_F(InPlaceSaveTest, TheBackupsNameIsOnTheDiskBeforeTheFileIsWrittenOver) {
    for (const bool besideRefused : {false, true}) {
        SCOPED_TRACE(besideRefused ? "in the editor's folder" : "beside the file");
        platform::FaultyFileSystem faulty(files);
        faulty.makeRenameLoseFile(doc.fileName);
        if (besideRefused)
            faulty.failOn(Operation::Open, kStagedBackup, platform::kFileAccessDenied);
        faulty.cutPowerOn(Operation::Write, kTarget);
        saveDocument(doc, faulty, temps, doc.fileName);
        ASSERT_TRUE(faulty.namesLostAtCut());
        for (const std::string& lost : *faulty.namesLostAtCut())
            EXPECT_NE(fs::path(lost).extension().string(), kBackup) << lost;
    }
}

// A backup copy under its name is always whole: a power cut at any step of writing a file
// over finds under that name either nothing or the old content, flushed; and whenever the
// file itself may be half written, such a copy is on the disk, beside the file or in the
// editor's folder.
TEST_F(InPlaceSaveTest, APowerCutAtAnyStepLeavesTheOldContentWholeOnTheDisk) {
    const auto holds = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const bool besideRefused : {false, true}) {
        SCOPED_TRACE(besideRefused ? "in the editor's folder" : "beside the file");
        bool cut = true;
        for (int n = 1; cut; ++n) {
            SCOPED_TRACE("power cut at operation " + std::to_string(n));
            platform::FaultyFileSystem faulty(files);
            faulty.makeRenameLoseFile(doc.fileName);
            if (besideRefused)
                faulty.failOn(Operation::Open, kStagedBackup, platform::kFileAccessDenied);
            cut = false;
            faulty.cutPowerAt(n, [&] {
                cut = true;
                const std::vector<std::string>& lost = *faulty.namesLostAtCut();
                const std::vector<std::string>& unflushed = *faulty.filesUnflushedAtCut();
                int whole = 0;
                for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
                    const std::string copy = entry.path().string();
                    if (entry.path().extension() != kBackup || holds(lost, copy))
                        continue;
                    EXPECT_FALSE(holds(unflushed, copy)) << copy;
                    EXPECT_EQ(readBytes(copy), before) << copy;
                    ++whole;
                }
                if (holds(unflushed, doc.fileName)) {
                    EXPECT_EQ(whole, 1);
                }
            });
            saveDocument(doc, faulty, temps, doc.fileName);
            writeBytes(doc.fileName, before);
        }
    }
}

// The old content of a private file must not become readable to others in its copy.
TEST_F(InPlaceSaveTest, ABackupCopyIsNoMoreOpenThanItsFile) {
    fs::permissions(doc.fileName, fs::perms(0600));
    platform::FaultyFileSystem faulty(files);
    faulty.makeRenameLoseFile(doc.fileName);
    // The first failure breaks the save and the second the restore, so the backup is left behind
    // for its mode to be examined.
    faulty.failOn(Operation::Write, kTarget, platform::kDiskFull, 1, 2);
    errorText<platform::FileError>([&] { saveDocument(doc, faulty, temps, doc.fileName); });
    ASSERT_EQ(backups(), std::vector{home.file("one/.a.ico.backup")});
    EXPECT_EQ(fs::status(home.file("one/.a.ico.backup")).permissions(), fs::perms(0600));
}

class InPlaceFailing : public InPlaceSaveTest,
                       public ::testing::WithParamInterface<InPlaceFault> {};

TEST_P(InPlaceFailing, LosesNothingAndSavesOnceTheFaultIsGone) {
    const InPlaceFault& c = GetParam();
    const TempNames oldTemp = doc.temp;
    platform::FaultyFileSystem faulty(files);
    faulty.makeRenameLoseFile(doc.fileName);
    for (const std::optional<FaultRule>& r : {std::optional(c.rule), c.also})
        if (r)
            faulty.failOn(r->kind, r->suffix, platform::kDiskFull, r->first, r->count);

    const std::string shown =
        errorText<platform::FileError>([&] { saveDocument(doc, faulty, temps, doc.fileName); });
    EXPECT_EQ(statusOf(doc.fileName).st_ino, inode);
    EXPECT_EQ(doc.fileName, home.file("one/a.ico"));
    EXPECT_EQ(doc.temp, oldTemp);
    if (c.backup == Backup::Removed) {
        EXPECT_EQ(shown, platform::kDiskFull);
        EXPECT_EQ(readBytes(doc.fileName), before);
        EXPECT_TRUE(backups().empty());
    } else {
        const std::string kept = c.backup == Backup::KeptBeside
                                     ? home.file("one/.a.ico.backup")
                                     : temps.backupFolder() + "/a.ico.backup";
        EXPECT_EQ(shown, std::string(platform::kDiskFull) +
                             "\r\nThe file's earlier content is kept in " + kept);
        EXPECT_EQ(readBytes(kept), before);
        EXPECT_EQ(backups(), std::vector{kept});
    }

    faulty.clearFailures();
    saveDocument(doc, faulty, temps, doc.fileName);
    EXPECT_EQ(statusOf(doc.fileName).st_ino, inode);
    expectNewPicture(doc.fileName);
}

INSTANTIATE_TEST_SUITE_P(SaveFile, InPlaceFailing, ::testing::ValuesIn(kInPlaceFaults),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kelvo::document
