/*
 * Exercises PosixFileSystem against real files in a temporary folder, since most of the rules
 * under test come from the kernel: links, pipes, owners, permission bits and extended attributes.
 * Each test sets up the folder with the standard library or plain system calls, acts through
 * `files_`, then looks at the disk again by independent means. Failures are compared as the text
 * that errorOf brings back, where "no error" stands for a call that went through. Cases that need
 * a second owner run only as root, and the checks of permission bits take into account that root
 * is not bound by them.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "failing_sync.h"
#include "file_test_support.h"
#include "ordinary_user.h"
#include "pipe_release.h"
#include "platform/file_error.h"
#include "platform/file_system.h"

namespace kelvo::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The helpers go through standard streams and not through `files_`, so a fault in the class under
// test cannot hide itself by writing and reading wrongly in the same way.
class PosixFileSystemTest : public TempFolderTest {
  protected:
    void put(const std::string& name, const std::string& content) {
        // The stream is a temporary that closes at the end of the statement, so the content is in
        // the file when put returns. An existing file is emptied first.
        std::ofstream(path(name), std::ios::binary) << content;
    }
    std::string contentOf(const std::string& name) {
        // A file that cannot be opened reads as an empty string, so a test expecting "" does not
        // by itself prove that the file exists.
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
    // Reading nothing exactly at the end is allowed; only bytes that do not exist make a read
    // fail.
    EXPECT_EQ(file->read(5, 0), Bytes{});
    file->close();
    // A second close must do nothing, so callers may close early and again on their way out.
    file->close();
    EXPECT_EQ(files_.readAll(path("a.bin")), (Bytes{1, 2, 3, 4, 5}));
}

TEST_F(PosixFileSystemTest, CreateEmptiesAnExistingFile) {
    put("a.bin", "old content");
    auto file = files_.create(path("a.bin"));
    // Writing at offset 2 of an emptied file leaves a gap that reads as two zero bytes. Had the
    // old content stayed, "ol" would stand there.
    file->write(2, Bytes{7});
    file->close();
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    EXPECT_EQ(contentOf("a.bin"), std::string("\0\0\7", 3));
}

TEST_F(PosixFileSystemTest, ReportsMissingFilesAndFolders) {
    EXPECT_EQ(errorOf([&] { files_.openRead(path("missing.ico")); }), kFileNotFound);
    // The missing part here is the folder: create makes no folders on the way to a file.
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

// A plain open of a pipe for reading waits until someone opens it for writing, so a refusal has to
// come without such a wait. The link to /dev/null shows that the thing a link leads to is judged,
// not the link.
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
    // A taken name is an ordinary answer, nullptr, and not an error. The dangling link counts as
    // taken too; following it would have made nowhere.bin.
    for (const char* name : {"taken.bin", "link.bin", "dangling.bin"})
        EXPECT_EQ(files_.createNew(path(name), NewFile::Usual), nullptr) << name;
    EXPECT_EQ(contentOf("taken.bin"), "theirs");
    EXPECT_FALSE(std::filesystem::exists(path("nowhere.bin")));
    auto file = files_.createNew(path("free.bin"), NewFile::Usual);
    ASSERT_NE(file, nullptr);
    file->write(0, Bytes{7});
    file->close();
    EXPECT_EQ(contentOf("free.bin"), "\7");
    // Private means readable and writable by the owner alone, from the making of the file on and
    // without a later change of mode by the caller.
    files_.createNew(path("private.bin"), NewFile::Private)->close();
    EXPECT_EQ(std::filesystem::status(path("private.bin")).permissions(),
              std::filesystem::perms(0600));
}

TEST_F(PosixFileSystemTest, MayWriteAsOpeningForWritingWould) {
    put("open.bin", "x");
    put("locked.bin", "x");
    std::filesystem::permissions(path("locked.bin"), std::filesystem::perms::owner_read);
    EXPECT_TRUE(files_.mayWrite(path("open.bin")));
    // Permission bits refuse nothing to root, as with any editor.
    EXPECT_EQ(files_.mayWrite(path("locked.bin")), ::geteuid() == 0);
}

// Both names lead to one file, so whatever is written through a.bin shows under twin.bin. A
// version that wrote a new file and renamed it would leave the twin with the old text.
TEST_F(PosixFileSystemTest, OpenWriteWritesOverTheSameFileWhichTruncateEnds) {
    put("a.bin", "older and longer");
    std::filesystem::create_hard_link(path("a.bin"), path("twin.bin"));
    auto file = files_.openWrite(path("a.bin"));
    file->write(0, Bytes{'n', 'e', 'w'});
    // Three bytes over "older and longer" change "old" to "new" and leave the rest, which gives
    // "newer and longer"; opening must not empty the file.
    EXPECT_EQ(contentOf("twin.bin"), "newer and longer");
    file->truncate(3);
    file->close();
    EXPECT_EQ(contentOf("twin.bin"), "new");
    EXPECT_EQ(std::filesystem::hard_link_count(path("a.bin")), 2u);
}

// Unlike create, openWrite makes nothing when the name is free. A link is refused even though its
// target is an ordinary file, and a pipe without a reader must be refused rather than waited on.
TEST_F(PosixFileSystemTest, OpenWriteRefusesWhatIsNoExistingFile) {
    put("target.bin", "keep");
    std::filesystem::create_symlink(path("target.bin"), path("link.bin"));
    ASSERT_EQ(::mkfifo(path("pipe.ico").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/null", path("null.ico"));
    EXPECT_EQ(errorOf([&] { files_.openWrite(path("missing.bin")); }), kFileNotFound);
    EXPECT_EQ(errorOf([&] { files_.openWrite(path("link.bin")); }), kFileAccessDenied);
    EXPECT_EQ(errorOf([&] { files_.openWrite(path("pipe.ico")); }), notAFileText(path("pipe.ico")));
    EXPECT_EQ(errorOf([&] { files_.openWrite("/dev/null"); }), notAFileText("/dev/null"));
    EXPECT_FALSE(std::filesystem::exists(path("missing.bin")));
    EXPECT_EQ(contentOf("target.bin"), "keep");
}

// A flush the disk refuses means the bytes may never reach it, whatever the call was
// told; only a file system that cannot flush at all says nothing about the file.
TEST_F(PosixFileSystemTest, AFlushThatFailsFailsTheClose) {
    // A full disk and a used-up quota share one message, EIO gets the general text, and EINVAL,
    // which fsync gives for files that cannot be synced, lets the close succeed.
    const struct {
        int failure;
        std::string shown;
    } cases[] = {
        {EIO, fileErrorText(EIO)},
        {ENOSPC, kDiskFull},
        {EDQUOT, kDiskFull},
        {EINVAL, "no error"},
    };
    for (const auto& c : cases) {
        // The text found inside travels out as the result of withFailingSync, which gives "no
        // filter" when the failure could not be arranged; that value must be looked at before the
        // comparison.
        const std::string shown = kelvo::testing::withFailingSync(c.failure, [&] {
            return errorOf([&] {
                auto file = files_.create(path("a.bin"));
                file->write(0, Bytes{1, 2, 3});
                file->close();
            });
        });
        if (shown == "no filter")
            GTEST_SKIP() << "this system takes no system-call filters";
        EXPECT_EQ(shown, c.shown) << std::strerror(c.failure);
    }
}

// Whether a file renamed over one keeps what the old one had, seen by an ordinary user.
struct KeepCase {
    const char* name;
    std::filesystem::perms folderMode;
    uid_t owner;  // kNobodyUser: the user's own
    gid_t group;
    bool hardLinked;
    bool keeps;
};

class RenameKeepsFile : public PosixFileSystemTest,
                        public ::testing::WithParamInterface<KeepCase> {};

TEST_P(RenameKeepsFile, AsAnOrdinaryUserSeesIt) {
    using testing::kNobodyGroup;
    using testing::kNobodyUser;
    const KeepCase& c = GetParam();
    // Without root the file belongs to whoever runs the test, so cases that need a different owner
    // or group cannot be set up and are skipped.
    const bool foreign = c.owner != kNobodyUser || c.group != kNobodyGroup;
    if (!testing::runningAsRoot() && foreign)
        GTEST_SKIP() << "only root can hand the file to another owner";
    std::filesystem::create_directory(path("in"));
    put("in/a.ico", "x");
    if (c.hardLinked)
        std::filesystem::create_hard_link(path("in/a.ico"), path("twin.ico"));
    if (testing::runningAsRoot()) {
        // The empty name stands for the temporary folder itself. It and the inner folder go to the
        // ordinary user, so that only the file's own owner and group are left to decide the case.
        for (const std::string& name : {std::string(), std::string("in")})
            ASSERT_EQ(::chown(path(name).c_str(), kNobodyUser, kNobodyGroup), 0);
        ASSERT_EQ(::chown(path("in/a.ico").c_str(), c.owner, c.group), 0);
    }
    // The mode is set last: with 0555 in place earlier, an ordinary user could not have put the
    // file into the folder.
    std::filesystem::permissions(path("in"), c.folderMode);
    const std::string seen = testing::asOrdinaryUser(
        [&] { return std::string(files_.renameKeepsFile(path("in/a.ico")) ? "keeps" : "loses"); });
    EXPECT_EQ(seen, c.keeps ? "keeps" : "loses");
}

// A rename needs write access to the folder, and the file it brings is a new one of the user's. So
// it loses a foreign owner, a group the user cannot give, and the tie to a second hard link.
// AnotherOwner has a folder open to all, which leaves the owner as the only reason to say no.
const KeepCase kKeepCases[] = {
    {"OwnFile", std::filesystem::perms(0755), testing::kNobodyUser, testing::kNobodyGroup, false,
     true},
    {"HardLinked", std::filesystem::perms(0755), testing::kNobodyUser, testing::kNobodyGroup, true,
     false},
    {"ReadOnlyFolder", std::filesystem::perms(0555), testing::kNobodyUser, testing::kNobodyGroup,
     false, false},
    {"AnotherOwner", std::filesystem::perms(0777), 1234, testing::kNobodyGroup, false, false},
    {"AGroupTheUserIsNotIn", std::filesystem::perms(0755), testing::kNobodyUser, 1235, false,
     false},
};

INSTANTIATE_TEST_SUITE_P(PosixFileSystem, RenameKeepsFile, ::testing::ValuesIn(kKeepCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Access lists and attributes belong to the file and not to its name, so a fresh file renamed into
// place comes without them. The plain file is the control: it must be kept, or the two refusals
// would prove nothing.
TEST_F(PosixFileSystemTest, AnAccessListOrAUsersAttributeIsLostByARename) {
    put("plain.ico", "x");
    put("listed.ico", "x");
    put("tagged.ico", "x");
    // The length 3 leaves out the closing zero; the "user." prefix marks the attributes that
    // ordinary programs may set.
    ASSERT_EQ(::setxattr(path("tagged.ico").c_str(), "user.origin", "web", 3, 0), 0);
    const std::vector<std::uint8_t> acl = testing::accessListGranting(1234);
    // Linux keeps a file's access list in this attribute, so writing it as bytes needs no further
    // library.
    ASSERT_EQ(::setxattr(path("listed.ico").c_str(), "system.posix_acl_access", acl.data(),
                         acl.size(), 0),
              0);
    EXPECT_TRUE(files_.renameKeepsFile(path("plain.ico")));
    EXPECT_FALSE(files_.renameKeepsFile(path("listed.ico")));
    EXPECT_FALSE(files_.renameKeepsFile(path("tagged.ico")));
}

// Root can give the new file any owner, so a foreign owner is no loss. Without root the file stays
// the user's own and the same answer holds; a free name has nothing to lose.
TEST_F(PosixFileSystemTest, RenameKeepsFileForRootWhateverTheOwnerAndForANewName) {
    put("a.ico", "x");
    if (testing::runningAsRoot()) {
        ASSERT_EQ(::chown(path("a.ico").c_str(), 1234, 1235), 0);
    }
    EXPECT_TRUE(files_.renameKeepsFile(path("a.ico")));
    EXPECT_TRUE(files_.renameKeepsFile(path("new.ico")));
}

TEST_F(PosixFileSystemTest, CopyOwnerGivesTheNewFileTheOldOnesOwnerAndGroup) {
    if (!testing::runningAsRoot())
        GTEST_SKIP() << "only root may give a file another owner";
    put("old.ico", "x");
    put("new.ico", "y");
    ASSERT_EQ(::chown(path("old.ico").c_str(), 1234, 1235), 0);
    files_.copyOwner(path("old.ico"), path("new.ico"));
    struct stat info {};
    ASSERT_EQ(::stat(path("new.ico").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 1235u);
    // When the old file is gone there is no owner to copy, and that must not stop the caller.
    EXPECT_NO_THROW(files_.copyOwner(path("gone.ico"), path("new.ico")));
}

TEST_F(PosixFileSystemTest, APrivateFolderIsMadeWithTheMissingOnesAboveItPrivateToo) {
    std::filesystem::create_directory(path("kept"));
    // Only `kept` exists, so both `a` and `b` are made, each with 0700. The second call finds its
    // own folder, accepts it and gives the same path back.
    EXPECT_EQ(files_.makePrivateFolder(path("kept/a/b")), path("kept/a/b"));
    EXPECT_EQ(files_.makePrivateFolder(path("kept/a/b")), path("kept/a/b"));
    EXPECT_EQ(std::filesystem::status(path("kept/a")).permissions(), std::filesystem::perms(0700));
    EXPECT_EQ(std::filesystem::status(path("kept/a/b")).permissions(),
              std::filesystem::perms(0700));
    put("file", "x");
    // A file stands where a folder is needed on the way; this is reported as not found, like a
    // missing folder.
    EXPECT_EQ(errorOf([&] { files_.makePrivateFolder(path("file/sub")); }), kFileNotFound);
}

TEST_F(PosixFileSystemTest, MakesListsAndRemovesFoldersAndLinksWithoutFollowingThem) {
    ::umask(022);
    EXPECT_TRUE(files_.makeFolder(path("theme")));
    EXPECT_FALSE(files_.makeFolder(path("theme")));
    // Folders made here follow the process mask: 0777 without the bits of 022 is 0755.
    EXPECT_EQ(std::filesystem::status(path("theme")).permissions(), std::filesystem::perms(0755));
    put("theme/left_ptr", "x");
    // The target is stored as written and is resolved from the folder the link is in, so
    // "left_ptr" means theme/left_ptr wherever the test runs.
    files_.makeSymbolicLink("left_ptr", path("theme/default"));
    EXPECT_EQ(std::filesystem::read_symlink(path("theme/default")), "left_ptr");
    EXPECT_EQ(contentOf("theme/default"), "x");
    files_.makeSymbolicLink("nowhere", path("theme/dangling"));
    EXPECT_EQ(errorOf([&] { files_.makeSymbolicLink("left_ptr", path("theme/default")); }),
              "File error: File exists");
    // A dangling link still takes up its name, so nothing is made, neither there nor at its
    // target.
    EXPECT_FALSE(files_.makeFolder(path("theme/dangling")));
    // The comparison asks for order as well as content: entries come sorted by name, though the
    // system lists them in no fixed order, and "default" is a link even though it leads to a file.
    EXPECT_EQ(files_.listFolder(path("theme")),
              (std::vector<FolderEntry>{{"dangling", EntryKind::Link},
                                        {"default", EntryKind::Link},
                                        {"left_ptr", EntryKind::File}}));
    EXPECT_EQ(files_.entryKind(path("theme")), EntryKind::Folder);
    EXPECT_EQ(files_.entryKind(path("theme/none")), std::nullopt);
    EXPECT_EQ(errorOf([&] { files_.listFolder(path("none")); }), kFileNotFound);
    // Only an empty folder can be removed, so the entries have to go first. Removing a link takes
    // the link itself, which is why the dangling one poses no problem.
    EXPECT_NE(errorOf([&] { files_.removeFolder(path("theme")); }), "no error");
    for (const char* name : {"dangling", "default", "left_ptr"})
        files_.remove(path(std::string("theme/") + name));
    files_.removeFolder(path("theme"));
    EXPECT_FALSE(std::filesystem::exists(path("theme")));
}

// The folder above must keep others from swapping the one made in it, as a sticky one does.
TEST_F(PosixFileSystemTest, APrivateFolderIsMadeOnlyWhereNoOneElseCanSwapIt) {
    std::filesystem::create_directory(path("tmp"));
    // The sticky bit lets an entry be renamed or removed only by its owner, the folder's owner or
    // root. The mode is set in a step of its own because the process mask would cut it down on
    // making.
    std::filesystem::permissions(path("tmp"), std::filesystem::perms(01777));
    EXPECT_EQ(files_.makePrivateFolder(path("tmp/mine")), path("tmp/mine"));
    std::filesystem::create_directory(path("open"));
    std::filesystem::permissions(path("open"), std::filesystem::perms(0777));
    EXPECT_EQ(errorOf([&] { files_.makePrivateFolder(path("open/mine")); }), kFileAccessDenied);
    // The folder must still be empty: the check comes before anything is made, not after.
    EXPECT_TRUE(std::filesystem::is_empty(path("open")));
    if (!testing::runningAsRoot())
        return;
    std::filesystem::create_directory(path("theirs"));
    ASSERT_EQ(::chown(path("theirs").c_str(), testing::kNobodyUser, testing::kNobodyGroup), 0);
    // Its owner may rename whatever is in the folder, so even root, who could write there, is
    // refused.
    EXPECT_EQ(errorOf([&] { files_.makePrivateFolder(path("theirs/mine")); }), kFileAccessDenied);
    EXPECT_TRUE(std::filesystem::is_empty(path("theirs")));
}

// What may stand where a private folder is wanted; none of it is taken, or changed.
// Each is also put in place of the first numbered fresh name.
struct InTheWay {
    const char* name;
    std::function<void(const std::string&)> make;
};

// The test framework finds this by the type's namespace and prints the name; without it a failing
// case would be shown as raw bytes.
void PrintTo(const InTheWay& c, std::ostream* out) {
    *out << c.name;
}

const InTheWay kInTheWay[] = {
    {"AnOwnFolderOthersMayEnter",
     [](const std::string& at) {
         std::filesystem::create_directory(at);
         std::filesystem::permissions(at, std::filesystem::perms(0755));
     }},
    {"AnotherUsersFolder",
     [](const std::string& at) {
         std::filesystem::create_directory(at);
         std::filesystem::permissions(at, std::filesystem::perms(0700));
         ASSERT_EQ(::chown(at.c_str(), testing::kNobodyUser, testing::kNobodyGroup), 0);
     }},
    {"ALinkToAPrivateFolder",
     [](const std::string& at) {
         // The real folder has the right owner and mode, so being a link is the only ground for
         // refusal. Its name ends in ".real", which cannot be mistaken for a fresh one beginning
         // with "kelvo-editor-".
         std::filesystem::create_directory(at + ".real");
         std::filesystem::permissions(at + ".real", std::filesystem::perms(0700));
         std::filesystem::create_directory_symlink(at + ".real", at);
     }},
    {"AFile", [](const std::string& at) { std::ofstream(at) << "x"; }},
};

class PrivateFolderInTheWay : public PosixFileSystemTest,
                              public ::testing::WithParamInterface<InTheWay> {};

// Both "kelvo-editor" and "kelvo-editor-1" are occupied, so the search has to pass over a numbered
// name that fails the same test and go on to another.
TEST_P(PrivateFolderInTheWay, GivesAFreshOneBesideIt) {
    if (!testing::runningAsRoot() && std::string(GetParam().name) == "AnotherUsersFolder")
        GTEST_SKIP() << "only root can hand a folder to another user";
    const std::string wanted = path("kelvo-editor");
    GetParam().make(wanted);
    GetParam().make(wanted + "-1");
    // symlink_status looks at the link itself; a status that follows it would describe the real
    // folder and miss a link that had been replaced.
    const auto before = std::filesystem::symlink_status(wanted);
    const std::string made = files_.makePrivateFolder(wanted);
    EXPECT_NE(made, wanted);
    EXPECT_TRUE(made.starts_with(wanted + "-")) << made;
    struct stat info {};
    // lstat for the same reason: a link to a folder must not pass for a folder that was made.
    ASSERT_EQ(::lstat(made.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(std::filesystem::symlink_status(wanted).type(), before.type());
    EXPECT_EQ(std::filesystem::symlink_status(wanted).permissions(), before.permissions());
    // The fresh folder meets the conditions itself, so asking for it by name gives it back without
    // starting another series.
    EXPECT_EQ(files_.makePrivateFolder(made), made);
    // The next start takes the same one again.
    EXPECT_EQ(files_.makePrivateFolder(wanted), made);
}

INSTANTIATE_TEST_SUITE_P(PosixFileSystem, PrivateFolderInTheWay, ::testing::ValuesIn(kInTheWay),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PosixFileSystemTest, ARenameToAFreeNameReplacesNothing) {
    put("a.bin", "a");
    put("taken.bin", "theirs");
    std::filesystem::create_symlink(path("nowhere.bin"), path("dangling.bin"));
    // A refusal is a plain false and leaves the source in place, so a.bin is still there for the
    // third attempt to move. An ordinary rename would have replaced both the file and the dangling
    // link.
    for (const char* name : {"taken.bin", "dangling.bin"})
        EXPECT_FALSE(files_.renameToFreeName(path("a.bin"), path(name))) << name;
    EXPECT_EQ(contentOf("taken.bin"), "theirs");
    EXPECT_TRUE(std::filesystem::is_symlink(path("dangling.bin")));
    EXPECT_TRUE(files_.renameToFreeName(path("a.bin"), path("free.bin")));
    EXPECT_EQ(contentOf("free.bin"), "a");
    EXPECT_FALSE(std::filesystem::exists(path("a.bin")));
}

TEST_F(PosixFileSystemTest, RemovingAnOwnFileLeavesLinksFoldersAndOtherUsersFiles) {
    put("mine.bin", "x");
    put("target.bin", "x");
    std::filesystem::create_symlink(path("target.bin"), path("link.bin"));
    std::filesystem::create_directory(path("folder.bin"));
    EXPECT_TRUE(files_.removeUnheldFile(path("mine.bin")));
    EXPECT_FALSE(std::filesystem::exists(path("mine.bin")));
    // These are answers and not errors: a look for leftovers may meet such names, or find that a
    // file has just gone.
    for (const char* name : {"link.bin", "folder.bin", "missing.bin"})
        EXPECT_FALSE(files_.removeUnheldFile(path(name))) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.bin")));
    EXPECT_TRUE(std::filesystem::exists(path("target.bin")));
    if (!testing::runningAsRoot())
        return;
    put("theirs.bin", "x");
    ASSERT_EQ(::chown(path("theirs.bin").c_str(), testing::kNobodyUser, testing::kNobodyGroup), 0);
    // Root could delete this file, so the refusal has to rest on the owner and not on what the
    // system allows.
    EXPECT_FALSE(files_.removeUnheldFile(path("theirs.bin")));
    EXPECT_TRUE(std::filesystem::exists(path("theirs.bin")));
}

// What another editor is writing is held from its making until its object goes, past its
// close and a rename, so a look for leftovers leaves it.
TEST_F(PosixFileSystemTest, AFileMadeNewIsHeldUntilItsObjectGoesAndOnlyThenRemoved) {
    auto file = files_.createNew(path("new.bin"), NewFile::Usual);
    ASSERT_NE(file, nullptr);
    file->write(0, Bytes{1, 2});
    file->close();
    // Closing ends the writing but not the hold, which leaves time for a rename before anyone else
    // may clear the file away.
    EXPECT_TRUE(files_.isHeld(path("new.bin")));
    EXPECT_FALSE(files_.removeUnheldFile(path("new.bin")));
    files_.rename(path("new.bin"), path("renamed.bin"));
    // The hold goes with the file and not with its name, so it is still found under the new one.
    EXPECT_TRUE(files_.isHeld(path("renamed.bin")));
    EXPECT_FALSE(files_.removeUnheldFile(path("renamed.bin")));
    EXPECT_EQ(contentOf("renamed.bin"), std::string("\1\2", 2));
    // Destroying the object is the step that ends the hold; from here on the same two calls give
    // the opposite answers.
    file.reset();
    EXPECT_FALSE(files_.isHeld(path("renamed.bin")));
    EXPECT_TRUE(files_.removeUnheldFile(path("renamed.bin")));
    EXPECT_FALSE(std::filesystem::exists(path("renamed.bin")));
    put("plain.bin", "x");
    EXPECT_FALSE(files_.isHeld(path("plain.bin")));
    EXPECT_FALSE(files_.isHeld(path("missing.bin")));
}

TEST_F(PosixFileSystemTest, ReadPastTheEndFails) {
    put("short.bin", "abc");
    auto file = files_.openRead(path("short.bin"));
    // Offset 1 and length 3 ask for bytes 1 to 3 of a file that ends at byte 2. The read fails as
    // a whole instead of giving two bytes, and the file stays usable afterwards.
    EXPECT_EQ(errorOf([&] { file->read(1, 3); }), kReadBeyondEnd);
    EXPECT_EQ(errorOf([&] { file->read(10, 1); }), kReadBeyondEnd);
    EXPECT_EQ(file->read(0, 3), (Bytes{'a', 'b', 'c'}));
}

TEST_F(PosixFileSystemTest, AScratchWriteMakesTheWholeFileItsBytesAndRefusesLinks) {
    put("a.bin", "older and longer content");
    files_.writeScratch(path("a.bin"), Bytes{'n', 'e', 'w'});
    // The old tail must not remain, as it does after openWrite and a short write, where the caller
    // has to truncate.
    EXPECT_EQ(contentOf("a.bin"), "new");
    files_.writeScratch(path("b.bin"), Bytes{1, 2});
    EXPECT_EQ(files_.readAll(path("b.bin")), (Bytes{1, 2}));
    // A scratch file that is newly made is private to its user, without the caller asking for it.
    EXPECT_EQ(std::filesystem::status(path("b.bin")).permissions(), std::filesystem::perms(0600));
    put("target.bin", "keep");
    std::filesystem::create_symlink(path("target.bin"), path("link.bin"));
    EXPECT_EQ(errorOf([&] { files_.writeScratch(path("link.bin"), Bytes{1}); }), kFileAccessDenied);
    EXPECT_EQ(contentOf("target.bin"), "keep");
}

// A scratch copy holds what the user has open: it never goes into another's file, however
// open that file is, nor into a pipe another waits on.
TEST_F(PosixFileSystemTest, AScratchWriteRefusesAnotherUsersFileAndAPipe) {
    ASSERT_EQ(::mkfifo(path("pipe.bmp").c_str(), 0666), 0);
    // With O_NONBLOCK this open returns at once. Now that the pipe has a reader, opening it for
    // writing would succeed, so the refusal must come from the kind of file.
    const int reader = ::open(path("pipe.bmp").c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(errorOf([&] { files_.writeScratch(path("pipe.bmp"), Bytes{1}); }),
              notAFileText(path("pipe.bmp")));
    ::close(reader);
    if (!testing::runningAsRoot())
        GTEST_SKIP() << "only root can hand a file to another user";
    put("theirs.bmp", "");
    // The mode lets anyone write, which leaves the foreign owner as the only reason to refuse; the
    // file must also stay empty.
    std::filesystem::permissions(path("theirs.bmp"), std::filesystem::perms(0666));
    ASSERT_EQ(::chown(path("theirs.bmp").c_str(), testing::kNobodyUser, testing::kNobodyGroup), 0);
    EXPECT_EQ(errorOf([&] { files_.writeScratch(path("theirs.bmp"), Bytes{1}); }),
              kFileAccessDenied);
    EXPECT_EQ(contentOf("theirs.bmp"), "");
}

TEST_F(PosixFileSystemTest, CreateRefusesASymbolicLinkAndLeavesItsTarget) {
    put("target.bin", "keep");
    std::filesystem::create_symlink(path("target.bin"), path("link.bin"));
    std::filesystem::create_symlink(path("nowhere.bin"), path("dangling.bin"));
    EXPECT_EQ(errorOf([&] { files_.create(path("link.bin")); }), kFileAccessDenied);
    // Following the dangling link would make a file at a place the caller never named.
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
    // Removing a file asks for write access to its folder and not to the file, so it is the 0500
    // on the folder that refuses here.
    EXPECT_EQ(errorOf([&] { files_.remove(path("locked.bin")); }), kFileAccessDenied);
}

}  // namespace
}  // namespace kelvo::platform
