/*
 * Checks how a document's path is split, captioned, cleaned and shortened, and when two paths
 * count as one document. The first three tests work on strings alone and need no file on disk. The
 * last builds real files, a hard link and a symbolic link in a temporary home, because identity
 * there depends on what the file system holds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/file_names.h"
#include "document/same_file.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

// Only "/" separates folders here: a colon or a backslash is part of a name.
TEST(FileNames, SplitAtTheLastSlashOnly) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
        const char* caption;
    };
    const Case cases[] = {
        {"/art/we:ird.ico", "/art/", "we:ird.ico", ".ico", "Icon : we:ird.ico"},
        {"c:arrow.cur", "", "c:arrow.cur", ".cur", "Cursor : c:arrow.cur"},
        {"/a.b/c:d", "/a.b/", "c:d", "", "Icon : c:d"},
        {"/art/back\\slash.ico", "/art/", "back\\slash.ico", ".ico", "Icon : back\\slash.ico"},
        {"plain.ico", "", "plain.ico", ".ico", "Icon : plain.ico"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(directoryPart(c.path), c.folder) << c.path;
        EXPECT_EQ(fileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(extensionOf(c.path), c.extension) << c.path;
        // The kind in the caption comes from the extension, and a path without one, such as
        // "/a.b/c:d", is captioned as an icon. The dot in "/a.b/" must not count, since it belongs
        // to the folder.
        EXPECT_EQ(documentCaption(kindFromExtension(c.path), c.path), c.caption) << c.path;
    }
}

TEST(FileNames, CleanAbsolutePathsByTheirTextAlone) {
    struct Case {
        const char* path;
        const char* clean;
    };
    // Relative paths are joined to "/here" first, so "../x/./a.ico" becomes "/here/../x/./a.ico"
    // and then "/x/a.ico". Letter case is kept and a trailing slash is dropped.
    for (const Case& c : {Case{"a.ico", "/here/a.ico"}, Case{"../x/./a.ico", "/x/a.ico"},
                          Case{"/x//y/../a.ico", "/x/a.ico"}, Case{"/X/A.ICO", "/X/A.ICO"},
                          Case{"sub/", "/here/sub"}})
        EXPECT_EQ(cleanAbsolutePath(c.path, "/here"), c.clean) << c.path;
}

// A legal name of 255 bytes leaves no room for what the editor adds around it in the names of
// its own files; those are cut short, never inside a character, and stay apart.
TEST(FileNames, NamesOfTheEditorsOwnFilesFitAFolderAndStayApart) {
    EXPECT_EQ(fittedFileName("temp body", "a.ico", ".bmp"), "temp bodya.ico.bmp");
    const std::string longest = std::string(251, 'x') + ".ico";
    // Both names are 255 bytes long and differ in one byte, the 251st, so a plain cut would make
    // them equal.
    const std::string twin = std::string(250, 'x') + "y.ico";
    // Two-byte characters, "é", from the first byte on.
    std::string accented;
    // 125 characters of two bytes and the five bytes of "x.ico" make 255 again.
    for (int i = 0; i < 125; ++i) accented += "\xc3\xa9";
    accented += "x.ico";
    for (const std::string& name : {longest, twin, accented}) {
        const std::string fitted = fittedFileName("temp body", name, " (2).bmp");
        EXPECT_LE(fitted.size(), kLongestFileName);
        EXPECT_TRUE(fitted.starts_with("temp body" + name.substr(0, 200)));
        EXPECT_TRUE(fitted.ends_with(" (2).bmp"));
        EXPECT_EQ(fittedFileName("temp body", name, " (2).bmp"), fitted);
    }
    EXPECT_NE(fittedFileName(".", longest, ".saving"), fittedFileName(".", twin, ".saving"));
    const std::string fitted = fittedFileName("temp body", accented, ".bmp");
    const std::size_t mark = fitted.rfind('~');
    ASSERT_NE(mark, std::string::npos);
    // 0xc3 is the first byte of "é"; found just before the mark, it would mean the cut had split a
    // character.
    EXPECT_NE(std::uint8_t(fitted[mark - 1]), 0xc3);
}

TEST(SameDocumentFile, IsTheSameFileWhereOneExistsElseTheSameCleanedPath) {
    test_support::TempHome home;
    platform::PosixFileSystem files;
    // The two files hold equal bytes, so a comparison by content would wrongly join them. The test
    // needs a file system that tells upper from lower case.
    test_support::writeBytes(home.file("a.ico"), {1, 2, 3});
    test_support::writeBytes(home.file("A.ICO"), {1, 2, 3});
    std::filesystem::create_hard_link(home.file("a.ico"), home.file("hard.ico"));
    std::filesystem::create_symlink(home.file("a.ico"), home.file("soft.ico"));
    const std::string a = home.file("a.ico");
    EXPECT_TRUE(sameDocumentFile(files, a, home.file("hard.ico")));
    EXPECT_TRUE(sameDocumentFile(files, a, home.file("soft.ico")));
    EXPECT_TRUE(sameDocumentFile(files, a, home.path() + "/./a.ico"));
    EXPECT_FALSE(sameDocumentFile(files, a, home.file("A.ICO")));
    EXPECT_FALSE(sameDocumentFile(files, a, home.file("new.ico")));
    EXPECT_TRUE(sameDocumentFile(files, home.file("new.ico"), home.path() + "//./new.ico"));
    EXPECT_FALSE(sameDocumentFile(files, home.file("new.ico"), home.file("NEW.ICO")));
}

}  // namespace
}  // namespace kelvo::document
