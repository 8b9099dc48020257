/*
 * Saves painted icons and cursors through saveDocument, then compares the file on disk, the
 * Document in memory and its temporary bitmaps in the start-up folder. The fixtures share one
 * temporary home, the real file system and a pool of temporary names. Tests of failure wrap that
 * file system in a FaultyFileSystem and hand it to saveDocument alone, so the checks afterwards
 * read the disk undisturbed. Where an old file must survive, it is saved first and a pixel or more
 * is edited, because only then would a save that got through show as changed bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/bitmap_files.h"
#include "document/file_names.h"
#include "faulty_file_system.h"
#include "icon_test_support.h"
#include "platform/file_error.h"

namespace kelvo::document {
namespace {

using namespace test_support;
namespace fs = std::filesystem;

struct RoundTripCase {
    const char* name;
    Kind kind;
    // 0 is 32x32 in 16 colours, 1 is 32x32 in 256 colours and 2 is 48x48 in 256 colours.
    int detail;
    // The cursor cases reach the last pixel, the edge less one: 31 of 32 and 47 of 48. Icons keep
    // 0, 0.
    int hotSpotX, hotSpotY;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

const RoundTripCase kRoundTrips[] = {
    {"Icon32x16", Kind::Icon, 0, 0, 0},       {"Icon32x256", Kind::Icon, 1, 0, 0},
    {"Icon48x256", Kind::Icon, 2, 0, 0},      {"Cursor32x16", Kind::Cursor, 0, 31, 31},
    {"Cursor32x256", Kind::Cursor, 1, 0, 31}, {"Cursor48x256", Kind::Cursor, 2, 47, 47},
};

class RoundTrip : public IconHomeTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, SavedFileOpensToTheSameDocument) {
    const RoundTripCase& c = GetParam();
    const std::string path = home.file(forceExtension("pic", c.kind));
    Document doc = paintedDocument(c.kind, c.detail, path);
    doc.hotSpotX = c.hotSpotX;
    doc.hotSpotY = c.hotSpotY;
    saveDocument(doc, files, temps, path);
    EXPECT_EQ(doc.format.kind, c.kind);

    // A fresh Document, so nothing in it can come from the one that was saved.
    Document back;
    EXPECT_EQ(openDocument(back, files, temps, path), OpenOutcome::Opened);
    EXPECT_EQ(back.format.kind, c.kind);
    EXPECT_EQ(back.hotSpotX, c.hotSpotX);
    EXPECT_EQ(back.hotSpotY, c.hotSpotY);
    expectSameImage(back, doc);

    // Saving right after opening writes the same file again.
    const Bytes first = readBytes(path);
    // The save moves back.fileName to the new path, so the comparison below reads the second file
    // and not the first one again.
    saveDocument(back, files, temps, home.file(forceExtension("again", c.kind)));
    EXPECT_EQ(readBytes(back.fileName), first);
}

INSTANTIATE_TEST_SUITE_P(SaveFile, RoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& p) { return std::string(p.param.name); });

class SaveFileTest : public IconHomeTest {
  protected:
    // The two folders let a test move a document between places while its temporary bitmaps stay
    // in the home folder itself.
    void SetUp() override {
        fs::create_directory(home.file("one"));
        fs::create_directory(home.file("two"));
    }
    bool tempFilesExist(const TempNames& t) {
        return fs::is_regular_file(t.body) && fs::is_regular_file(t.mask) &&
               fs::is_regular_file(t.palette);
    }
    // Not the opposite of tempFilesExist: when only some of the three files are there, both return
    // false.
    bool noTempFiles(const TempNames& t) {
        return !fs::exists(t.body) && !fs::exists(t.mask) && !fs::exists(t.palette);
    }
    // Searches the whole home, because staging files lie beside the target and not in one fixed
    // folder. extension() takes the part from the last dot, so ".a.ico.saving" counts. A test that
    // plants such a file of its own cannot use this check.
    bool anyStagingFile() {
        for (const auto& entry : fs::recursive_directory_iterator(home.path()))
            if (entry.path().extension() == ".saving" || entry.path().extension() == ".backup")
                return true;
        return false;
    }
    // Builds the names a document gets when no other holds them. Only the last part of the path
    // counts: "two/smile.cur" gives "temp bodysmile.cur.bmp" in the home folder, and likewise for
    // the mask and the palette.
    TempNames plainNames(const std::string& fileName) {
        const std::string tail = fileNamePart(fileName) + ".bmp";
        return {home.file("temp body" + tail), home.file("temp mask" + tail),
                home.file("temp palt" + tail)};
    }
};

TEST_F(SaveFileTest, SaveAsMovesTheTemporaryFilesToTheNewName) {
    Document doc = paintedDocument(Kind::Cursor, 0, home.file("one/arrow.cur"));
    // Copied before the save, which replaces doc.temp.
    const TempNames old = doc.temp;
    saveDocument(doc, files, temps, home.file("two/smile.cur"));

    EXPECT_EQ(doc.fileName, home.file("two/smile.cur"));
    EXPECT_EQ(doc.temp, plainNames("smile.cur"));
    EXPECT_TRUE(tempFilesExist(doc.temp));
    EXPECT_TRUE(noTempFiles(old));
    EXPECT_TRUE(namesFree("arrow.cur"));
    // The document was painted but not yet saved under its first name, so saving it elsewhere must
    // not create that file either.
    EXPECT_FALSE(fs::exists(home.file("one/arrow.cur")));
    expectSameImage(opened(doc.fileName), doc);
}

// The temporary names come from the file name without its folder, and letter case makes no
// difference: pic.ico and PIC.ICO share one set, so there is nothing to move.
TEST_F(SaveFileTest, SameFileNameInAnotherFolderKeepsTheTemporaryNames) {
    Document doc = paintedDocument(Kind::Icon, 1, home.file("one/pic.ico"));
    const TempNames old = doc.temp;
    saveDocument(doc, files, temps, home.file("two/PIC.ICO"));
    EXPECT_EQ(doc.temp, old);
    EXPECT_TRUE(tempFilesExist(doc.temp));
}

TEST_F(SaveFileTest, LeftoverFilesUnderTheNewNamesDoNotStopTheSave) {
    Document doc = paintedDocument(Kind::Icon, 2, home.file("one/a.ico"));
    const TempNames leftover = plainNames("b.ico");
    // Ten bytes are far fewer than a real bitmap or icon holds, so the sizes checked below show
    // whether each file was written anew.
    for (const std::string& path :
         {leftover.body, leftover.mask, leftover.palette, home.file("two/.b.ico.saving")})
        writeBytes(path, Bytes(10, 0x55));

    saveDocument(doc, files, temps, home.file("two/b.ico"));
    EXPECT_EQ(doc.temp, leftover);
    // 54 bytes of headers, 256 colours of 4 bytes and 48 rows of 48 bytes: 54 + 1024 + 2304 =
    // 3382.
    EXPECT_EQ(readBytes(leftover.body).size(), 3382u);
    // 22 bytes of icon directory, a 40-byte header, the 1024-byte colour table, 2304 bytes of
    // pixels and 48 mask rows padded to 8 bytes: 22 + 40 + 1024 + 2304 + 384 = 3774.
    EXPECT_EQ(readBytes(home.file("two/b.ico")).size(), 3774u);
    // A file of the user's that has the staging name is no leftover of the editor's.
    EXPECT_EQ(readBytes(home.file("two/.b.ico.saving")), Bytes(10, 0x55));
}

TEST_F(SaveFileTest, FilesAndLinksThatHaveTheStagingNameAreLeftAlone) {
    writeBytes(home.file("two/theirs.bin"), Bytes(19, 0x33));
    writeBytes(home.file("two/.c.ico.saving"), Bytes(19, 0x44));
    // The plain staging name is taken by a file, number 1 by a link to someone's file and number 2
    // by a link to nothing. Writing through the first link would overwrite theirs.bin, and through
    // the second would create "nowhere". Number 3 is the next name in the series and must be gone
    // once the save ends.
    fs::create_symlink(home.file("two/theirs.bin"), home.file("two/.c.ico.1.saving"));
    fs::create_symlink(home.file("two/nowhere"), home.file("two/.c.ico.2.saving"));
    Document doc = paintedDocument(Kind::Icon, 0, home.file("two/c.ico"));
    saveDocument(doc, files, temps, doc.fileName);
    expectSameImage(opened(doc.fileName), doc);
    EXPECT_EQ(readBytes(home.file("two/.c.ico.saving")), Bytes(19, 0x44));
    EXPECT_EQ(readBytes(home.file("two/theirs.bin")), Bytes(19, 0x33));
    // is_symlink looks at the link itself. exists() would follow it and report the dangling one as
    // absent.
    EXPECT_TRUE(fs::is_symlink(home.file("two/.c.ico.1.saving")));
    EXPECT_TRUE(fs::is_symlink(home.file("two/.c.ico.2.saving")));
    EXPECT_FALSE(fs::exists(home.file("two/.c.ico.3.saving")));
    EXPECT_FALSE(fs::exists(home.file("two/nowhere")));
}

// Refused as opening the file for writing would be for this user, before anything is staged.
TEST_F(SaveFileTest, AReadOnlyFileIsRefusedAndKept) {
    Document doc = paintedDocument(Kind::Icon, 0, home.file("one/a.ico"));
    saveDocument(doc, files, temps, doc.fileName);
    writeBytes(home.file("two/theirs.ico"), Bytes(6, 0x11));
    const Bytes before = readBytes(doc.fileName);
    doc.picToUse.bitmap().setIndex(3, 3, 7);
    // Covers a plain save over the document's own file and a save under a new name over a file
    // that was there before.
    for (const std::string& target : {doc.fileName, home.file("two/theirs.ico")}) {
        const Bytes old = readBytes(target);
        platform::FaultyFileSystem faulty(files);
        faulty.makeReadOnly(target);
        EXPECT_EQ(errorText<platform::FileError>([&] { saveDocument(doc, faulty, temps, target); }),
                  platform::kFileAccessDenied);
        // No counted operation ran, so the refusal came before any staging file was opened.
        EXPECT_EQ(faulty.operationCount(), 0) << target;
        EXPECT_EQ(readBytes(target), old);
        EXPECT_EQ(doc.fileName, home.file("one/a.ico"));
        EXPECT_FALSE(anyStagingFile());
    }
    EXPECT_EQ(readBytes(doc.fileName), before);
}

TEST_F(SaveFileTest, ReplacingAFileKeepsItsPermissionsAndWritesThroughALink) {
    fs::create_directories(home.file("real"));
    Document doc = paintedDocument(Kind::Icon, 0, home.file("real/a.ico"));
    saveDocument(doc, files, temps, doc.fileName);
    // Owner-only permissions differ from what a newly created file usually gets, so a replacement
    // that lost them would show.
    fs::permissions(doc.fileName, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(home.file("real/a.ico"), home.file("one/alias.ico"));

    saveDocument(doc, files, temps, home.file("one/alias.ico"));
    EXPECT_TRUE(fs::is_symlink(home.file("one/alias.ico")));
    EXPECT_EQ(fs::status(home.file("real/a.ico")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // 22 + 40 + 64 + 512 + 128 bytes for 32x32 in 16 colours. The size is that of the link's
    // target, which shows the data went there.
    EXPECT_EQ(fs::file_size(home.file("real/a.ico")), 766u);
    // The document keeps the path the user chose, not the one the link leads to.
    EXPECT_EQ(doc.fileName, home.file("one/alias.ico"));
}

TEST_F(SaveFileTest, DiskFullOnTheNewFileLeavesTheOldOneAndTheDocument) {
    Document doc = paintedDocument(Kind::Icon, 0, home.file("one/a.ico"));
    saveDocument(doc, files, temps, doc.fileName);
    const Bytes before = readBytes(doc.fileName);
    doc.picToUse.bitmap().setIndex(3, 3, 7);

    platform::FaultyFileSystem faulty(files);
    // Only writes to the staging file fail, so the old file could change only if the save touched
    // it before its replacement was complete.
    faulty.failWritesTo(".saving", platform::kDiskFull);
    EXPECT_EQ(
        errorText<platform::FileError>([&] { saveDocument(doc, faulty, temps, doc.fileName); }),
        platform::kDiskFull);
    EXPECT_EQ(readBytes(doc.fileName), before);
    EXPECT_FALSE(fs::exists(home.file("one/.a.ico.saving")));
}

// A legal name of 255 bytes: the editor's own files beside it and its temporary bitmaps
// take shortened names, so it is made, saved, opened and written over in place.
TEST_F(SaveFileTest, AFileNameOfTheLongestLengthIsSavedAndOpened) {
    // 251 letters and ".ico" make 255 bytes. "temp body" and ".bmp" around that would make 268,
    // more than common Linux file systems allow in one name.
    const std::string longest = home.file("one/" + std::string(251, 'x') + ".ico");
    // Differs from the first name only in its 251st byte, so shortening by cutting off the end
    // would give both documents the same temporary names.
    const std::string twin = home.file("one/" + std::string(250, 'x') + "y.ico");
    Document doc = paintedDocument(Kind::Icon, 0, longest);
    saveDocument(doc, files, temps, longest);
    // The first save creates the file; this one has to replace it.
    saveDocument(doc, files, temps, longest);
    Document other = paintedDocument(Kind::Icon, 0, twin);
    saveDocument(other, files, temps, twin);
    EXPECT_NE(other.temp.body, doc.temp.body);
    expectSameImage(opened(longest), doc);

    platform::FaultyFileSystem faulty(files);
    faulty.makeRenameLoseFile(longest);
    doc.picToUse.bitmap().setIndex(3, 3, 7);
    saveDocument(doc, faulty, temps, longest);
    expectSameImage(opened(longest), doc);
    expectSameImage(opened(twin), other);
    EXPECT_FALSE(anyStagingFile());
}

// A save that fails at any one of its file operations (open, read, write, close, rename)
// leaves the file it would replace, the document and its temporary files as they were.
struct FailureCase {
    const char* name;
    const char* target;    // relative to the start-up folder
    bool inPlace = false;  // written over, as a file with other names or owners is
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveFailing : public SaveFileTest, public ::testing::WithParamInterface<FailureCase> {};

// Fails the first file operation, then the second and so on, until a save finishes without meeting
// the fault. All rounds use the same document, so anything a failed round left changed would carry
// into the next.
TEST_P(SaveFailing, AtAnyOperationChangesNothing) {
    Document doc = paintedDocument(Kind::Cursor, 1, home.file("one/old.cur"));
    saveDocument(doc, files, temps, doc.fileName);
    const std::string target = home.file(GetParam().target);
    const bool sameName = target == doc.fileName;
    const Bytes oldFile = readBytes(doc.fileName);
    const TempNames oldTemp = doc.temp;
    doc.picToUse.bitmap().setIndex(0, 0, 200);
    doc.hotSpotX = 12;

    platform::FaultyFileSystem faulty(files);
    if (GetParam().inPlace)
        faulty.makeRenameLoseFile(target);
    int failures = 0;
    bool saved = false;
    // A save makes a few dozen file operations; one that never succeeds is a fault too.
    for (int n = 1; n < 200 && !saved; ++n) {
        faulty.failOperation(n, "Injected failure");
        try {
            saveDocument(doc, faulty, temps, target);
            saved = true;
        } catch (const platform::FileError& e) {
            ++failures;
            SCOPED_TRACE("failing operation " + std::to_string(n));
            // The first error reaches the caller as it was; tidying up afterwards must not replace
            // it with another.
            EXPECT_STREQ(e.what(), "Injected failure");
            EXPECT_EQ(readBytes(home.file("one/old.cur")), oldFile);
            EXPECT_EQ(doc.fileName, home.file("one/old.cur"));
            EXPECT_EQ(doc.temp, oldTemp);
            EXPECT_TRUE(tempFilesExist(oldTemp));
            // No other document may be given them.
            EXPECT_FALSE(namesFree("old.cur"));
            // The temporary bitmaps stay whole: later commands load them for their format.
            EXPECT_NO_THROW(loadBitmapFile(files, oldTemp.body));
            EXPECT_NO_THROW(loadBitmapFile(files, oldTemp.mask));
            EXPECT_FALSE(anyStagingFile());
            // When saving over the old file, the target and its temporary names are rightly in
            // use, so these checks hold only for a new name.
            if (!sameName) {
                EXPECT_FALSE(fs::exists(target));
                EXPECT_TRUE(noTempFiles(plainNames("new.cur")));
                EXPECT_TRUE(namesFree("new.cur"));
            }
        }
    }
    // Operations are numbered from 1, so 0 matches none of them.
    faulty.failOperation(0, "");
    ASSERT_TRUE(saved);
    // Guards against a test that passes because the faults hardly ever reached the save.
    EXPECT_GT(failures, 10);

    EXPECT_EQ(doc.fileName, target);
    const Document back = opened(target);
    EXPECT_EQ(back.hotSpotX, 12);
    EXPECT_EQ(back.picToUse.bitmap().index(0, 0), 200);
}

// The third case has the first one's target but makes the save write over the file instead of
// renaming a new one onto it.
INSTANTIATE_TEST_SUITE_P(SaveFile, SaveFailing,
                         ::testing::Values(FailureCase{"Save", "one/old.cur"},
                                           FailureCase{"SaveAs", "two/new.cur"},
                                           FailureCase{"SaveInPlace", "one/old.cur", true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kelvo::document
