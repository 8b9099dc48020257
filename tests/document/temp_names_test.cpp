/*
 * Checks how TempNamePool hands out file names for a document's three temporary bitmaps. They are
 * built from the last part of the document's path, with a number added while another document
 * holds the same name. Names stay taken until release, which is why the tests keep what acquire
 * returned.
 */
#include <gtest/gtest.h>

#include "document/temp_names.h"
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
    // Case is ignored when looking for a clash, yet the result keeps the spelling it was given.
    // The number goes on all three names, so a document's files stay together.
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
    EXPECT_EQ(pool.acquire("/new/arrow.cur"), first);
    // The plain name has just been taken again and second still holds (2), so the lowest free
    // number is 3.
    EXPECT_EQ(pool.acquire("/other/arrow.cur").body, "/ed/temp bodyarrow.cur (3).bmp");
    pool.release(second);
    EXPECT_EQ(pool.acquire("/last/arrow.cur"), second);
}

TEST(TempNamePool, KeepsApartTheNamesOfAnotherEditorInTheSameFolder) {
    test_support::TempHome home;
    // Two pools with their own handles on one folder stand for two running editors. The second
    // must see the first's plain name as taken, and get it once it is released.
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

}  // namespace
}  // namespace kelvo::document
