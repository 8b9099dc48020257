/*
 * Follows cursor themes from file names to installed folders. Roles are guessed from names, and a
 * theme built in memory is exported as two sibling folders, one for X and one holding a Windows
 * scheme. The first is read back with libXcursor itself and the second with readWindowsScheme, so
 * a mistake in writing shows up in a reader. Other tests make single file operations fail and look
 * at what is left on disk and what the message says. The last one covers the checks for hot spots,
 * sizes and missing roles, which work on the images alone.
 */
#include <gtest/gtest.h>
// Xlib's macros (None, Bool) would break GoogleTest's headers if they came first.
#include <X11/Xcursor/Xcursor.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "document/cursor_theme.h"
#include "document/document_io.h"
#include "document/theme_check.h"
#include "document/windows_scheme.h"
#include "faulty_file_system.h"
#include "platform/file_error.h"
#include "temp_home.h"
#include "xcursor_test_support.h"

namespace kelvo::document {
namespace {

namespace fs = std::filesystem;
using test_support::patternedImage;
using Bytes = std::vector<std::uint8_t>;
using Operation = platform::FaultyFileSystem::Operation;

TEST(CursorRoles, AreGuessedFromWindowsAndXNamesAndWords) {
    // Folder, extension and letter case do not count. The word arrow gives way to a more telling
    // one, so up_arrow is Alternate and help_arrow is Help, but two such words cancel out:
    // help_busy has no role. Longer words are not taken for the short ones inside them, so
    // handwriting is not the hand of Link.
    const std::pair<const char*, std::optional<CursorRole>> cases[] = {
        {"arrow.cur", CursorRole::Arrow},
        {"/themes/aero_arrow_xl.cur", CursorRole::Arrow},
        {"Normal Select.cur", CursorRole::Arrow},
        {"left_ptr", CursorRole::Arrow},
        {"help.cur", CursorRole::Help},
        {"aero_helpsel.cur", CursorRole::Help},
        {"busy.ani", CursorRole::Busy},
        {"wait.cur", CursorRole::Busy},
        {"working.cur", CursorRole::Working},
        {"AppStarting.cur", CursorRole::Working},
        {"Working In Background.cur", CursorRole::Working},
        {"precision.cur", CursorRole::Precision},
        {"cross.cur", CursorRole::Precision},
        {"text.cur", CursorRole::Text},
        {"ibeam.cur", CursorRole::Text},
        {"beam.cur", CursorRole::Text},
        {"handwriting.cur", CursorRole::Handwriting},
        {"aero_pen.cur", CursorRole::Handwriting},
        {"unavailable.cur", CursorRole::Unavailable},
        {"no.cur", CursorRole::Unavailable},
        {"vert.cur", CursorRole::ResizeVertical},
        {"aero_ns.cur", CursorRole::ResizeVertical},
        {"size_ns.cur", CursorRole::ResizeVertical},
        {"horz.cur", CursorRole::ResizeHorizontal},
        {"ew.cur", CursorRole::ResizeHorizontal},
        {"dgn1.cur", CursorRole::ResizeDiagonal1},
        {"nwse-resize", CursorRole::ResizeDiagonal1},
        {"Diagonal Resize 2.cur", CursorRole::ResizeDiagonal2},
        {"aero_nesw.cur", CursorRole::ResizeDiagonal2},
        {"move.cur", CursorRole::Move},
        {"size.cur", CursorRole::Move},
        {"fleur", CursorRole::Move},
        {"alternate.cur", CursorRole::Alternate},
        {"up.cur", CursorRole::Alternate},
        {"up_arrow.cur", CursorRole::Alternate},
        {"link.cur", CursorRole::Link},
        {"HAND.CUR", CursorRole::Link},
        {"location.cur", CursorRole::Location},
        {"aero_pin_l.cur", CursorRole::Location},
        {"person.cur", CursorRole::Person},
        {"help_arrow.cur", CursorRole::Help},
        {"logo.cur", std::nullopt},
        {"help_busy.cur", std::nullopt},
    };
    for (const auto& [name, role] : cases) EXPECT_EQ(guessRole(name), role) << name;
    // roleNamed takes a role's key, its Windows value name, its label or an X name, and gives
    // nothing for an unknown word instead of the nearest guess.
    EXPECT_EQ(roleNamed("resize-diagonal-2"), CursorRole::ResizeDiagonal2);
    EXPECT_EQ(roleNamed("SizeNESW"), CursorRole::ResizeDiagonal2);
    EXPECT_EQ(roleNamed("Link select"), CursorRole::Link);
    EXPECT_EQ(roleNamed("xterm"), CursorRole::Text);
    EXPECT_EQ(roleNamed("pointy"), std::nullopt);
    // Every X name belongs to one role only, so no link of a theme is made twice.
    std::set<std::string> names;
    for (const CursorRoleInfo& info : cursorRoles()) {
        EXPECT_TRUE(names.insert(info.xcursorName).second) << info.xcursorName;
        for (const char* alias : info.aliases) EXPECT_TRUE(names.insert(alias).second) << alias;
    }
}

// The bytes end in the role's number, so a test can tell which cursor a written file came from.
// The source name is the role's key with .cur, as in busy.cur; error messages quote it and the
// scheme's files carry it.
ThemeCursor cursor(CursorRole role, std::vector<CursorImage> images) {
    return {role, std::move(images), Bytes{0, 0, 2, 0, std::uint8_t(role)},
            std::string(roleInfo(role).key) + ".cur"};
}

// A theme of three cursors, each in the three sizes desktops ask for.
CursorTheme threeCursors(const std::string& name = "Kelvo Test") {
    CursorTheme theme{name, {}};
    // The hot spots stay in nearly the same place as the size grows: (2, 3) at 32 falls at (3.25,
    // 4.75) at 48 and (4.5, 6.5) at 64, less than a pixel from the ones given. The theme check
    // therefore finds nothing to say about these cursors, and the differing x tells which size a
    // reader picked.
    for (const CursorRole role : {CursorRole::Arrow, CursorRole::Busy, CursorRole::Link})
        theme.cursors.push_back(cursor(
            role, {patternedImage(32, 2, 3), patternedImage(48, 3, 4), patternedImage(64, 4, 6)}));
    return theme;
}

// Paths below the folder, relative to it, with subfolders and hidden names included. A folder that
// does not exist gives the empty set, just as an empty one does, so an empty listing alone does
// not prove that the folder is there.
std::set<std::string> listing(const std::string& folder) {
    std::set<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

// Lets a unique_ptr give libXcursor's images back through the library's own function, also when an
// ASSERT leaves the test early.
struct ImagesFree {
    void operator()(XcursorImages* images) const { XcursorImagesDestroy(images); }
};

class CursorThemeTest : public ::testing::Test {
  protected:
    test_support::TempHome home_;
    platform::PosixFileSystem files_;
};

TEST_F(CursorThemeTest, AnExportedThemeLoadsByEveryNameInLibXcursorAtEverySize) {
    const ExportedTheme exported = exportCursorTheme(files_, home_.path(), threeCursors());
    EXPECT_EQ(exported.xcursorTheme, home_.file("Kelvo Test"));
    EXPECT_EQ(exported.windowsScheme, home_.file("Kelvo Test-windows"));
    // The links hold a bare name, not a full path, so they still lead to the right file after the
    // staged folder is renamed into place or the theme is moved.
    EXPECT_EQ(fs::read_symlink(home_.file("Kelvo Test/cursors/default")), "left_ptr");
    EXPECT_EQ(fs::read_symlink(home_.file("Kelvo Test/cursors/pointer")), "hand2");
    // symlink_status looks at the entry itself. Plain is_regular_file would follow a link and so
    // could not tell the role's real file from an alias.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(home_.file("Kelvo Test/cursors/watch"))));
    EXPECT_NE(test_support::readBytes(home_.file("Kelvo Test/index.theme")).size(), 0u);

    // libXcursor reads its path once, so this test is the only one of the suite that sets it.
    ::setenv("XCURSOR_PATH", home_.path().c_str(), 1);
    for (const char* name : {"left_ptr", "default", "arrow", "top_left_arrow", "watch", "wait",
                             "hand2", "pointer", "hand1", "e29285e634086352946a0e7090d73106"}) {
        // With 32, 48 and 64 in the file, libXcursor returns the nearest size and does not scale:
        // asking for 24 gives the 32 image and asking for 96 gives the 64 one. The hot spot has to
        // be the one belonging to the image returned.
        for (const auto& [asked, got, hotX] :
             {std::tuple{24, 32, 2}, std::tuple{32, 32, 2}, std::tuple{48, 48, 3},
              std::tuple{64, 64, 4}, std::tuple{96, 64, 4}}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(asked));
            const std::unique_ptr<XcursorImages, ImagesFree> images(
                XcursorLibraryLoadImages(name, "Kelvo Test", asked));
            ASSERT_TRUE(images);
            // One image means that the other sizes were not taken for frames of an animation.
            ASSERT_EQ(images->nimage, 1);
            EXPECT_EQ(int(images->images[0]->width), got);
            EXPECT_EQ(int(images->images[0]->xhot), hotX);
        }
    }
    // The scheme folder lies in the same search path, but it must not pass for an X theme.
    EXPECT_EQ(XcursorLibraryLoadImages("xterm", "Kelvo Test-windows", 32), nullptr);
}

TEST_F(CursorThemeTest, TheSchemesInstallInfNamesEveryFileItListsAndGivesEachItsRole) {
    exportCursorTheme(files_, home_.path(), threeCursors());
    const std::string folder = home_.file("Kelvo Test-windows");
    EXPECT_EQ(listing(folder),
              (std::set<std::string>{"install.inf", "arrow.cur", "busy.cur", "link.cur"}));
    // The cursor's own file bytes are copied unchanged; they are not made again from its images.
    EXPECT_EQ(test_support::readBytes(folder + "/busy.cur"),
              (Bytes{0, 0, 2, 0, std::uint8_t(CursorRole::Busy)}));
    // Reading the folder back shows that the writer and the reader agree on where each role stands
    // in the Schemes value.
    const SchemeContents scheme = readWindowsScheme(files_, folder);
    EXPECT_EQ(scheme.name, "Kelvo Test");
    EXPECT_TRUE(scheme.missing.empty());
    ASSERT_EQ(scheme.cursors.size(), 3u);
    EXPECT_EQ(scheme.cursors[0].role, CursorRole::Arrow);
    EXPECT_EQ(scheme.cursors[0].path, folder + "/arrow.cur");
    EXPECT_EQ(scheme.cursors[1].role, CursorRole::Busy);
    EXPECT_EQ(scheme.cursors[2].role, CursorRole::Link);

    // Each file is copied by [Scheme.Cur], named in [Strings] and in the Schemes value.
    const Bytes bytes = test_support::readBytes(folder + "/install.inf");
    const std::string inf(bytes.begin(), bytes.end());
    // A role is known only by its place in the comma-separated Schemes value: arrow is first, busy
    // fourth and link fifteenth of seventeen. Roles the theme lacks leave their places empty,
    // because one comma too few would give the cursors after it the wrong roles.
    for (const char* needle :
         {"[Version]\r\nsignature=\"$CHICAGO$\"\r\n", "[DefaultInstall]\r\nCopyFiles = Scheme.Cur",
          "AddReg    = Scheme.Reg", "Scheme.Cur = 10,\"%CUR_DIR%\"",
          "HKCU,\"Control "
          "Panel\\Cursors\\Schemes\",\"%SCHEME_NAME%\",,\"%10%\\%CUR_DIR%\\%arrow%,,,"
          "%10%\\%CUR_DIR%\\%busy%,,,,,,,,,,,%10%\\%CUR_DIR%\\%link%,,\"",
          "[Scheme.Cur]\r\n\"arrow.cur\"\r\n\"busy.cur\"\r\n\"link.cur\"\r\n\r\n[Strings]",
          "CUR_DIR     = \"Cursors\\Kelvo Test\"", "busy        = \"busy.cur\""})
        EXPECT_NE(inf.find(needle), std::string::npos) << needle;
}

TEST_F(CursorThemeTest, ASchemeOfAnotherProgramIsReadWithItsStringsInUtf16AndAnyLetterCase) {
    // The keys differ in case from their uses (%pointer% and Pointer, %busy% and BUSY), one value
    // has no quotes, one is followed by a comment, and help.cur is written out without a string.
    // The value stops after its fourth place, so the roles beyond it are simply not in the scheme.
    const std::string inf =
        "[Version]\r\nsignature=\"$CHICAGO$\"\r\n; a comment, with a comma\r\n"
        "[Scheme.Reg]\r\nHKCU,\"Control Panel\\Cursors\\Schemes\",\"%SCHEME%\",,"
        "\"%10%\\%DIR%\\%pointer%,%10%\\%DIR%\\help.cur,,%10%\\%DIR%\\%busy%\"\r\n"
        "[strings]\r\nDIR = \"Cursors\\Glass\"\r\nSCHEME = \"Glass\"\r\n"
        "Pointer = \"Normal Select.cur\" ; the arrow\r\nBUSY=busy.ani\r\n";
    // A little-endian byte order mark, then each character as two bytes with the low one first. A
    // zero high byte is right only because the text is plain ASCII.
    Bytes utf16{0xFF, 0xFE};
    for (const char c : inf) {
        utf16.push_back(std::uint8_t(c));
        utf16.push_back(0);
    }
    const std::string folder = home_.file("glass");
    fs::create_directory(folder);
    // The names on disk differ in case from those in the file, as Windows allows. On a file system
    // that tells case apart, the reader has to search the folder for them, and the paths it
    // returns use the spelling on disk.
    test_support::writeBytes(folder + "/Install.INF", utf16);
    test_support::writeBytes(folder + "/normal select.CUR", {1});
    test_support::writeBytes(folder + "/Help.cur", {1});
    const SchemeContents scheme = readWindowsScheme(files_, folder);
    EXPECT_EQ(scheme.name, "Glass");
    ASSERT_EQ(scheme.cursors.size(), 2u);
    EXPECT_EQ(scheme.cursors[0].role, CursorRole::Arrow);
    EXPECT_EQ(scheme.cursors[0].path, folder + "/normal select.CUR");
    EXPECT_EQ(scheme.cursors[1].role, CursorRole::Help);
    EXPECT_EQ(scheme.cursors[1].path, folder + "/Help.cur");
    // A listed file that is not in the folder is reported by name and does not stop the others
    // from being read.
    EXPECT_EQ(scheme.missing, std::vector<std::string>{"busy.ani"});

    // Without an install.inf, or with one that describes no scheme, there is nothing to read and
    // the reader throws.
    fs::remove(folder + "/Install.INF");
    EXPECT_THROW(readWindowsScheme(files_, folder), DocumentError);
    test_support::writeBytes(folder + "/install.inf", {'[', 'x', ']'});
    EXPECT_THROW(readWindowsScheme(files_, folder), DocumentError);
}

TEST_F(CursorThemeTest, AnEarlierExportIsReplacedAndAnythingElseOfThatNameIsLeftAlone) {
    exportCursorTheme(files_, home_.path(), threeCursors());
    CursorTheme smaller{"Kelvo Test", {cursor(CursorRole::Text, {patternedImage(32, 1, 1)})}};
    exportCursorTheme(files_, home_.path(), smaller);
    // The folder is replaced and not merged: arrow.cur, busy.cur and link.cur of the larger theme
    // must not outlive it.
    EXPECT_EQ(listing(home_.file("Kelvo Test-windows")),
              (std::set<std::string>{"install.inf", "text.cur"}));
    EXPECT_TRUE(listing(home_.file("Kelvo Test/cursors")).contains("xterm"));
    EXPECT_FALSE(listing(home_.file("Kelvo Test/cursors")).contains("left_ptr"));
    EXPECT_EQ(listing(home_.path()).count(".Kelvo Test.old"), 0u);

    // The earlier export goes aside while the new one takes its name; it comes back when that
    // fails.
    platform::FaultyFileSystem faulty(files_);
    faulty.failOn(Operation::Rename, ".saving", platform::kFileAccessDenied);
    EXPECT_THROW(exportCursorTheme(faulty, home_.path(), threeCursors()), DocumentError);
    EXPECT_TRUE(listing(home_.file("Kelvo Test/cursors")).contains("xterm"));
    EXPECT_FALSE(listing(home_.file("Kelvo Test/cursors")).contains("left_ptr"));
    EXPECT_EQ(listing(home_.path()).count(".Kelvo Test.old"), 0u);
    // When it cannot come back either, the message says where it is.
    faulty.failOn(Operation::Rename, ".saving", platform::kFileAccessDenied);
    faulty.failOn(Operation::Rename, ".old", platform::kDiskFull);
    try {
        exportCursorTheme(faulty, home_.path(), threeCursors());
        ADD_FAILURE() << "exported";
    } catch (const DocumentError& e) {
        // The message gives the first error, access denied, and not the disk-full error met when
        // moving the old folder back. The fault on .old does not hit the move that sets the folder
        // aside, because there .old is the new name and not the one being renamed.
        EXPECT_EQ(e.what(), "The cursor theme Kelvo Test could not be put in place: " +
                                std::string(platform::kFileAccessDenied) +
                                ". Nothing was exported, and the earlier export is left at " +
                                home_.file(".Kelvo Test.old") + ".");
    }
    EXPECT_TRUE(listing(home_.file(".Kelvo Test.old/cursors")).contains("xterm"));
    fs::rename(home_.file(".Kelvo Test.old"), home_.file("Kelvo Test"));

    fs::create_directory(home_.file("Mine"));
    // One file that an export would not have written is enough to make the folder somebody else's.
    test_support::writeBytes(home_.file("Mine/notes.txt"), {1});
    try {
        exportCursorTheme(files_, home_.path(), threeCursors("Mine"));
        FAIL() << "exported over Mine";
    } catch (const DocumentError& e) {
        EXPECT_EQ(e.what(), home_.file("Mine") +
                                " already exists and holds more than a cursor theme; choose "
                                "another name or folder.");
    }
    EXPECT_EQ(listing(home_.file("Mine")), std::set<std::string>{"notes.txt"});
    // The refusal comes before either folder is written, so no scheme is left beside the untouched
    // one.
    EXPECT_FALSE(fs::exists(home_.file("Mine-windows")));
}

TEST_F(CursorThemeTest, ABadThemeIsRefusedBeforeAnythingIsWritten) {
    CursorTheme twice = threeCursors();
    twice.cursors.push_back(cursor(CursorRole::Busy, {patternedImage(32, 0, 0)}));
    // A source name of its own lets the message tell the two Busy cursors apart.
    twice.cursors.back().source = "wait.cur";
    // The name becomes a folder name, so separators could lead out of the chosen folder. A leading
    // dot is refused too; the export's own .saving and .old folders start with one.
    const std::pair<CursorTheme, std::string> cases[] = {
        {threeCursors("../up"), "may hold only letters"},
        {threeCursors(".hidden"), "may hold only letters"},
        {threeCursors("up/../../out"), "may hold only letters"},
        {threeCursors(""), "may hold only letters"},
        {CursorTheme{"Empty", {}}, "The theme Empty has no cursors."},
        {twice, "Both busy.cur and wait.cur are the Busy cursor; a theme has one of each."},
    };
    for (const auto& [theme, message] : cases) {
        try {
            exportCursorTheme(files_, home_.path(), theme);
            ADD_FAILURE() << message;
        } catch (const DocumentError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // The folder to export into has to exist; it is not created.
    EXPECT_THROW(exportCursorTheme(files_, home_.file("none"), threeCursors()), DocumentError);
    const std::set<std::string> left = listing(home_.path());
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const std::string& n) {
        return n.find("Kelvo") != n.npos || n.find("up") != n.npos;
    }));
}

// Whatever fails, the theme's folders are whole or absent and the message says which.
TEST_F(CursorThemeTest, AFailureAtAnyStepLeavesNoHalfWrittenThemeBehind) {
    // The faults follow the export through its work: the X theme's folder, a cursor, the index and
    // an alias, then the scheme's files, and at last the rename into place. A fault hits the
    // operation whose path ends in the given text.
    const std::tuple<Operation, const char*, const char*> failures[] = {
        {Operation::Other, "/cursors", platform::kFileAccessDenied},
        {Operation::Write, "/watch", platform::kDiskFull},
        {Operation::Flush, "/index.theme", platform::kDiskFull},
        {Operation::Link, "/hand1", platform::kDiskFull},
        {Operation::Write, "/link.cur", platform::kDiskFull},
        {Operation::Flush, "/install.inf", platform::kDiskFull},
        {Operation::Rename, ".saving", platform::kFileAccessDenied},
    };
    const std::string out = home_.file("out");
    fs::create_directory(out);
    for (const auto& [kind, suffix, text] : failures) {
        SCOPED_TRACE(suffix);
        // A fresh wrapper for each case, so a fault that was never reached cannot spill over into
        // the next one.
        platform::FaultyFileSystem faulty(files_);
        faulty.failOn(kind, suffix, text);
        try {
            exportCursorTheme(faulty, out, threeCursors());
            ADD_FAILURE() << "exported";
        } catch (const DocumentError& e) {
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Nothing was exported."), std::string::npos)
                << e.what();
        }
        // The text after << is built only when the check fails. The listing then has at least one
        // name, so begin() is not read from an empty set.
        EXPECT_TRUE(listing(out).empty()) << *listing(out).begin();
    }
    // A cursor libXcursor cannot take is refused as a failed write is.
    CursorTheme badHotSpot = threeCursors();
    // In an image 32 pixels wide the hot spot's x may run from 0 to 31, so 40 lies outside.
    badHotSpot.cursors[1].images[0] = patternedImage(32, 40, 3);
    try {
        exportCursorTheme(files_, out, badHotSpot);
        ADD_FAILURE() << "exported";
    } catch (const DocumentError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The cursor theme Kelvo Test could not be written: busy.cur: A cursor's hot "
                  "spot lies outside its image. Nothing was exported.");
    }
    EXPECT_TRUE(listing(out).empty()) << *listing(out).begin();
    // A staged folder that cannot be removed either is named.
    platform::FaultyFileSystem faulty(files_);
    // The write of link.cur fails first, and clearing up then stops at busy.cur, which was already
    // staged. The X theme's staged folder can still be removed, so the message names only the
    // scheme's.
    faulty.failOn(Operation::Write, "/link.cur", platform::kDiskFull);
    faulty.failOn(Operation::Remove, "/busy.cur", platform::kFileAccessDenied);
    try {
        exportCursorTheme(faulty, out, threeCursors());
        ADD_FAILURE() << "exported";
    } catch (const DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find("These unfinished folders are left: " + out +
                                             "/.Kelvo Test-windows.saving" + "."),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(CursorThemeTest, TheCheckFindsMovingHotSpotsMissingSizesAndMissingRoles) {
    // Hot spots are scaled by the centre of their pixel: 5 at 32 becomes 5.5 * 1.5 - 0.5 = 7.75 at
    // 48 and 5.5 * 2 - 0.5 = 10.5 at 64. Both 10 and 11 are half a pixel from that, so rounding
    // either way is accepted.
    const std::vector<CursorImage> steady{patternedImage(32, 5, 5), patternedImage(48, 8, 8),
                                          patternedImage(64, 10, 11)};
    EXPECT_TRUE(checkCursorSizes(steady).empty());
    // The 32x32 image is the one measured against although it comes second. Only the 48x48 image
    // is reported: its x is 20 where 7.75 is expected, which the message rounds to 7.8.
    const std::vector<CursorImage> moving{patternedImage(48, 20, 8), patternedImage(32, 5, 5),
                                          patternedImage(64, 11, 11)};
    const std::vector<Finding> found = checkCursorSizes(moving);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].code, FindingCode::HotSpotMovesAcrossSizes);
    EXPECT_EQ(found[0].text,
              "The hot spot of the 48x48 image, (20, 8), is not where the 32x32 image's (5, 5) "
              "falls at that size, (7.8, 7.8): the pointer clicks elsewhere at another screen "
              "scale.");
    const std::vector<Finding> small = checkCursorSizes(std::vector{patternedImage(32, 1, 1)});
    ASSERT_EQ(small.size(), 2u);
    EXPECT_EQ(small[0].code, FindingCode::SizeMissingForScale);
    EXPECT_EQ(small[0].text,
              "There is no 48x48 image for screens at 150%; desktops there scale the 32x32 one, "
              "which blurs it.");
    EXPECT_EQ(small[1].text,
              "There is no 64x64 image for screens at 200%; desktops there scale the 32x32 one, "
              "which blurs it.");
    // The image that would be scaled is one the cursor has, here the 48x48 one and not the larger
    // 64x64.
    EXPECT_EQ(checkCursorSizes(std::vector{patternedImage(48, 1, 1), patternedImage(64, 1, 1)})
                  .front()
                  .text,
              "There is no 32x32 image for screens at 100%; desktops there scale the 48x48 one, "
              "which blurs it.");

    const std::vector<Finding> theme = checkTheme(threeCursors());
    // One finding for each role the theme lacks and none for its sizes or hot spots. They come in
    // the order of the roles, so Help is first, as Arrow is present.
    ASSERT_EQ(theme.size(), std::size_t(kCursorRoleCount - 3));
    EXPECT_EQ(theme[0].code, FindingCode::RoleMissingFromTheme);
    EXPECT_EQ(theme[0].text,
              "The theme has no Help select cursor (question_arrow); desktops show their own "
              "there.");
    EXPECT_STREQ(findingCodeName(FindingCode::RoleMissingFromTheme), "role-missing-from-theme");
}

}  // namespace
}  // namespace kelvo::document
