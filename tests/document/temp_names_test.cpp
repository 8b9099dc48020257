/*
 * Checks how TempNamePool names the three temporary bitmaps of a document and keeps those names
 * unique. A name stays taken from acquire until release, and documents whose file names clash get
 * a number. With a SharedTempFolder this also holds between pools on the same folder, and files
 * planted by another user are passed over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/document_io.h"
#include "document/temp_names.h"
#include "ordinary_user.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

TEST(TempNamePool, NamesTheThreeBitmapsAfterTheFileNamePart) {
    TempNamePool pool("/ed");
    const TempNames names = pool.acquire("/art/arrow.cur");
    EXPECT_EQ(names.body, "/ed/temp bodyarrow.cur.bmp");
    EXPECT_EQ(names.mask, "/ed/temp maskarrow.cur.bmp");
    EXPECT_EQ(names.palette, "/ed/temp paltarrow.cur.bmp");
}

TEST(TempNamePool, AColonIsPartOfTheName) {
    TempNamePool pool("/ed");
    EXPECT_EQ(pool.acquire("/art/we:ird.ico").body, "/ed/temp bodywe:ird.ico.bmp");
}

TEST(TempNamePool, KeepsDocumentsWithTheSameNameInOtherFoldersApart) {
    TempNamePool pool("/ed");
    const TempNames first = pool.acquire("/art/arrow.cur");
    // Names that differ only in case count as the same, since their files would collide where the
    // file system ignores case. The number goes before ".bmp", and each document keeps its own
    // spelling.
    const TempNames second = pool.acquire("/old/ARROW.CUR");
    const TempNames third = pool.acquire("/new/Arrow.cur");
    EXPECT_EQ(second.body, "/ed/temp bodyARROW.CUR (2).bmp");
    EXPECT_EQ(second.mask, "/ed/temp maskARROW.CUR (2).bmp");
    EXPECT_EQ(second.palette, "/ed/temp paltARROW.CUR (2).bmp");
    EXPECT_EQ(third.body, "/ed/temp bodyArrow.cur (3).bmp");
    EXPECT_EQ(pool.acquire("/art/smile.ico").body, "/ed/temp bodysmile.ico.bmp");
    EXPECT_NE(first, second);
}

TEST(TempNamePool, HandsOutReleasedNamesAgain) {
    TempNamePool pool("/ed");
    const TempNames first = pool.acquire("/art/arrow.cur");
    const TempNames second = pool.acquire("/old/arrow.cur");
    pool.release(first);
    // The lowest free name is handed out: the first is free again while (2) is still held, so the
    // request after this one gets (3).
    EXPECT_EQ(pool.acquire("/new/arrow.cur"), first);
    EXPECT_EQ(pool.acquire("/other/arrow.cur").body, "/ed/temp bodyarrow.cur (3).bmp");
    pool.release(second);
    EXPECT_EQ(pool.acquire("/last/arrow.cur"), second);
}

TEST(TempNamePool, KeepsApartTheNamesOfAnotherEditorInTheSameFolder) {
    test_support::TempHome home;
    // Each pool opens the folder for itself, as two running editors would, so what one holds has
    // to be visible to the other through the folder.
    TempNamePool first(home.path(), platform::SharedTempFolder::open(home.path()), "");
    TempNamePool second(home.path(), platform::SharedTempFolder::open(home.path()), "");
    const TempNames mine = first.acquire("/art/arrow.cur");
    EXPECT_EQ(mine.body, home.file("temp bodyarrow.cur.bmp"));
    EXPECT_EQ(second.acquire("/old/arrow.cur").body, home.file("temp bodyarrow.cur (2).bmp"));
    first.release(mine);
    EXPECT_EQ(second.acquire("/new/arrow.cur"), mine);
    EXPECT_EQ(second.homeDir(), home.path());
    EXPECT_EQ(second.folder(), home.path());
}

// Files named as a document's bitmaps, left open to all by another user in a folder anyone
// may add to, are not written: the document takes the next names, and its own are private.
TEST(TempNamePool, NeverWritesIntoAFileItDidNotMake) {
    // Only root can switch to another user to plant the files.
    if (!kelvo::testing::runningAsRoot())
        GTEST_SKIP() << "another user takes root to be";
    test_support::TempHome home;
    // Anyone may add files, and the sticky bit keeps users from removing each other's, as in a
    // usual system temp folder.
    std::filesystem::permissions(home.path(), std::filesystem::perms(01777));
    const std::vector<std::string> planted = {"temp bodysecret.ico.bmp", "temp masksecret.ico.bmp",
                                              "temp paltsecret.ico.bmp"};
    ASSERT_EQ(kelvo::testing::asOrdinaryUser([&] {
                  for (const std::string& name : planted) {
                      std::ofstream(home.file(name)).close();
                      // Open to all for writing, so opening these files would succeed; a pool that
                      // waited for an access error would write the picture into them.
                      std::filesystem::permissions(home.file(name), std::filesystem::perms(0666));
                  }
                  return std::string("planted");
              }),
              "planted");
    TempNamePool pool(home.path(), platform::SharedTempFolder::open(home.path()), "");
    platform::PosixFileSystem files;
    Document doc;
    createNewDocument(doc, files, pool, Kind::Icon, 0, "/art/secret.ico");
    EXPECT_EQ(doc.temp.body, home.file("temp bodysecret.ico (2).bmp"));
    // A size of zero shows that nothing was written into the planted files.
    for (const std::string& name : planted)
        EXPECT_EQ(std::filesystem::file_size(home.file(name)), 0u) << name;
    for (const std::string* made : {&doc.temp.body, &doc.temp.mask, &doc.temp.palette})
        EXPECT_EQ(std::filesystem::status(*made).permissions(), std::filesystem::perms(0600));
}

}  // namespace
}  // namespace kelvo::document
