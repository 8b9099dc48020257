/*
 * Drives the cursor theme dialog from the commands that open it to the files it leaves on disk,
 * then reads the exported X cursor theme and Windows scheme back with libXcursor and the program's
 * own readers. A test queues its answers on ui in the order the questions will come, with
 * expectDialog() playing the user at the dialog, and only then triggers the command. The dialog
 * runs inside that trigger, so afterwards the test can look at the recorded questions and the home
 * folder. Queueing answers in another order would hand a question the wrong one.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "canvas/ui/view_widget.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/file_names.h"
#include "document/icon_family.h"
#include "document/ui/theme_cursor_table.h"
#include "document/ui/theme_dialog.h"
#include "document/windows_scheme.h"
#include "document/xcursor_file.h"
#include "frame_fixture.h"
#include "icon_samples.h"
#include "platform/file_error.h"
// Xlib's macros (None, Bool) would break the headers above if they came first.
#include <X11/Xcursor/Xcursor.h>

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;
using document::CursorRole;
using platform::Button;
using platform::MessageKind;
using platform::Question;
using Operation = platform::FaultyFileSystem::Operation;

// A cursor of three sizes, each its own colour, the hot spot a quarter across and half down.
test_support::Bytes cursorFamily() {
    std::vector<document::FamilyEntry> entries;
    // The colours are opaque red, green and blue, so a single pixel tells which size was loaded.
    // The hot spots come out at (8, 16), (12, 24) and (16, 32), which the libXcursor test expects.
    for (const auto& [edge, colour] :
         {std::pair{32, 0xFFFF0000u}, std::pair{48, 0xFF00FF00u}, std::pair{64, 0xFF0000FFu}}) {
        document::EditedImage image;
        image.rgba = raster::RgbaImage(edge, edge, colour);
        image.alpha = true;
        image.hotSpotX = edge / 4;
        image.hotSpotY = edge / 2;
        entries.push_back(document::encodedEntry(image));
    }
    return document::writeIconFamily(document::Kind::Cursor, entries);
}

// One 32x32 image of 4 bits. Tests below rely on its hot spot at (10, 10), its clear pixel at (0,
// 0) and its red one at (4, 4).
test_support::Bytes smallCursor() {
    return test_support::iconFile(test_support::squareSpec(2, 32, 4));
}

// Lets std::unique_ptr release images that libXcursor allocated, which must go back through the
// library's own function. std::unique_ptr does not call it for null, so a failed load needs no
// special case.
struct ImagesFree {
    void operator()(XcursorImages* images) const { XcursorImagesDestroy(images); }
};

// Gives the tests a home folder, short ways to write input files and reach the dialog's controls,
// and the means to answer the dialog and read what it said.
class ThemeDialogTest : public FrameTest {
  protected:
    // Makes the home folder but not ~/.icons, because one test needs the editor to find it
    // missing. Tests that do not want to be asked about it make it themselves.
    ThemeDialogTest() { fs::create_directories(userHome()); }

    // HOME has to be set before this is called, since a null pointer cannot become a std::string.
    static std::string userHome() { return std::getenv("HOME"); }
    // Without a name this is the folder of all themes; with "Red" it is that theme's own folder,
    // ~/.icons/Red.
    static std::string icons(const std::string& name = {}) {
        return userHome() + "/.icons" + (name.empty() ? "" : "/" + name);
    }
    // Makes the folders on the way, so a name such as "scheme/install.inf" works at once, and
    // returns the full path for use as an answer.
    std::string write(const std::string& name, const test_support::Bytes& bytes) const {
        const fs::path path = homePath() / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the path is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    // The answer to the theme dialog, which `fill` gives as a user would; the questions the
    // dialog asks meanwhile take the answers queued after this one.
    void expectDialog(std::function<void(ui::ThemeDialog&)> fill) {
        // fill is captured by value because it runs later, inside trigger(). What the tests' own
        // callbacks capture by reference must therefore live until then.
        ui.answerForm([fill](QDialog& form) {
            // The cast to a reference throws if some other form takes this answer, so a wrong
            // order of questions does not pass unnoticed.
            auto& dialog = dynamic_cast<ui::ThemeDialog&>(form);
            fill(dialog);
            // The result is whatever the clicks in fill left: a successful export accepts the
            // dialog, otherwise the callback calls reject() itself.
            return dialog.result();
        });
    }
    void trigger(ui::CommandId id) {
        frame->commands().action(id)->trigger();
        settle();
    }

    template <typename T>
    static T* control(ui::ThemeDialog& dialog, const char* name) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; the name
        // in the message tells which control was not found.
        T* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // This is the widget with the rows on screen. dialog.table(), used beside it in the tests,
    // gives the rows as data, with their roles and sources.
    static ui::ThemeCursorTable* table(ui::ThemeDialog& dialog) {
        return control<ui::ThemeCursorTable>(dialog, "ThemeCursors");
    }
    static void click(ui::ThemeDialog& dialog, const char* name) {
        control<QPushButton>(dialog, name)->click();
    }
    // The label is not only for problems: when nothing stands in the way it says where the theme
    // and its scheme will go.
    static std::string problem(ui::ThemeDialog& dialog) {
        return control<QLabel>(dialog, "ThemeProblem")->text().toStdString();
    }
    static bool offersOk(ui::ThemeDialog& dialog) {
        return control<QPushButton>(dialog, "ExportButton")->isEnabled();
    }
    // The roles row by row, with std::nullopt for a row whose role is still to be chosen.
    static std::vector<std::optional<CursorRole>> roles(const ui::ThemeDialog& dialog) {
        std::vector<std::optional<CursorRole>> shown;
        for (const document::ThemeRow& row : dialog.table().rows()) shown.push_back(row.role);
        return shown;
    }
    static void chooseRole(ui::ThemeDialog& dialog, int row, CursorRole role) {
        // The role's number serves as the index in the box, so the box has to list the roles in
        // the order of CursorRole. Going through the box makes the dialog react as it does to a
        // user.
        table(dialog)->roleBox(row)->setCurrentIndex(int(role));
    }
    // The texts of the questions of `type` asked since the last clear.
    std::vector<std::string> asked(Question::Type type) const {
        std::vector<std::string> texts;
        // ui.questions() also records forms and file or folder choosers, so the messages have to
        // be picked out before they are counted.
        for (const Question& question : ui.questions())
            if (question.type == type)
                texts.push_back(question.text);
        return texts;
    }
};

// The control Tab goes to from `widget`.
QWidget* nextByTab(QWidget* widget) {
    // The focus chain is a ring that also holds widgets Tab passes over, so the walk skips those.
    // It ends at the starting widget if Tab can reach no other.
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Files added at once get the roles their names tell; the user gives the one a name does not
// tell, a role taken twice is refused until one of the two is changed, and OK makes the
// missing ~/.icons once asked and exports there, saying where and what the check found.
TEST_F(ThemeDialogTest, FilesGetTheirRolesTheUserCorrectsThemAndOkExports) {
    start();
    // Each file tries another case: a plain name, a longer name that still tells a role, a name
    // that tells none, a file that ends after six bytes, and an X cursor without an extension.
    const std::vector<std::string> chosen{
        write("in/arrow.cur", cursorFamily()), write("in/aero_helpsel.cur", smallCursor()),
        write("in/logo.cur", smallCursor()), write("in/broken.cur", {0, 0, 2, 0, 1, 0}),
        write("in/watch", document::encodeXcursor(std::vector<document::CursorImage>{
                              {raster::RgbaImage(24, 24, 0xFF000000), 3, 5}}))};
    expectDialog([&](ui::ThemeDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Export Cursor Theme");
        EXPECT_EQ(control<QLineEdit>(dialog, "ThemeFolder")->text().toStdString(), icons());
        control<QLineEdit>(dialog, "ThemeName")->setText("Red");
        click(dialog, "AddFiles");
        // Four rows from five files, as broken.cur gets none. The rows keep the order in which the
        // files were chosen.
        EXPECT_EQ(roles(dialog),
                  (std::vector<std::optional<CursorRole>>{CursorRole::Arrow, CursorRole::Help,
                                                          std::nullopt, CursorRole::Busy}));
        EXPECT_EQ(table(dialog)->item(0, ui::ThemeCursorTable::SizesColumn)->text(),
                  "32x32, 48x48, 64x64");
        EXPECT_EQ(table(dialog)->item(3, ui::ThemeCursorTable::SizesColumn)->text(), "24x24");
        // One row without a role is enough to hold OK back, although the theme already has its
        // name.
        EXPECT_EQ(problem(dialog), "Choose the role of logo.cur.");
        EXPECT_FALSE(offersOk(dialog));

        chooseRole(dialog, 2, CursorRole::Help);
        // Rows 1 and 2 now both have Help. The icon in the source column marks a row in such a
        // clash, so row 2 has one and row 0 does not.
        EXPECT_TRUE(dialog.table().sharesRole(1));
        EXPECT_FALSE(table(dialog)->item(2, ui::ThemeCursorTable::SourceColumn)->icon().isNull());
        EXPECT_TRUE(table(dialog)->item(0, ui::ThemeCursorTable::SourceColumn)->icon().isNull());
        EXPECT_EQ(problem(dialog), "Both " + chosen[1] + " and " + chosen[2] +
                                       " are the Help select cursor; a theme has one of each.");
        // Qt ignores click() on a disabled button, so this must neither export nor ask about the
        // missing folder.
        click(dialog, "ExportButton");
        EXPECT_FALSE(fs::exists(icons()));

        // Changing one of the two rows settles the clash for both.
        chooseRole(dialog, 2, CursorRole::Link);
        EXPECT_TRUE(offersOk(dialog));
        EXPECT_EQ(problem(dialog), "The theme goes to " + icons("Red") +
                                       " and its Windows scheme to " + icons("Red-windows") + ".");
        click(dialog, "ExportButton");
    });
    // From here on the answers are in the order of the questions: the files, the broken file, the
    // missing folder and the report.
    ui.answerOpenFiles(chosen);
    ui.answerMessage(Button::Ok);   // the broken file is not added
    ui.answerMessage(Button::Yes);  // ~/.icons is made
    ui.answerMessage(Button::Ok);   // the report
    trigger(ui::CommandId::ExportTheme);
    const std::vector<std::string> said = asked(Question::Type::Message);
    // ASSERT, because the lines below index into said and would read past its end if a message
    // were missing.
    ASSERT_EQ(said.size(), 3u);
    EXPECT_TRUE(contains(said[0], "These were not added:\r\nbroken.cur is damaged")) << said[0];
    EXPECT_EQ(said[1], icons() + "\r\nThis folder does not exist. Make it?");
    // The report comes once the dialog is closed.
    EXPECT_EQ(ui.questions().back().kind, MessageKind::Information);
    const std::string& report = said[2];
    EXPECT_TRUE(report.starts_with("Wrote the X cursor theme " + icons("Red") +
                                   " and the Windows scheme " + icons("Red-windows") +
                                   " (4 cursors).\r\nThe theme's check: "))
        << report;
    EXPECT_TRUE(contains(report, "\r\n  - The theme has no Working in background cursor"));

    // The scheme is read back from disk. Its files are named after their roles and not their
    // sources: aero_helpsel.cur has become help.cur, watch has become busy.cur and logo.cur has
    // become link.cur.
    const document::SchemeContents scheme = document::readWindowsScheme(disk, icons("Red-windows"));
    EXPECT_EQ(scheme.name, "Red");
    EXPECT_TRUE(scheme.missing.empty());
    std::vector<std::pair<CursorRole, std::string>> listed;
    for (const document::SchemeCursor& cursor : scheme.cursors)
        listed.emplace_back(cursor.role, document::fileNamePart(cursor.path));
    EXPECT_EQ(listed,
              (std::vector<std::pair<CursorRole, std::string>>{{CursorRole::Arrow, "arrow.cur"},
                                                               {CursorRole::Help, "help.cur"},
                                                               {CursorRole::Busy, "busy.cur"},
                                                               {CursorRole::Link, "link.cur"}}));
}

// libXcursor reads its path once, so this test is the only one here that sets it.
TEST_F(ThemeDialogTest, TheExportedThemeLoadsByNameInLibXcursor) {
    start();
    // Made beforehand, so the dialog does not ask about it and the report is the only message to
    // answer.
    fs::create_directories(icons());
    expectDialog([&](ui::ThemeDialog& dialog) {
        control<QLineEdit>(dialog, "ThemeName")->setText("Loaded");
        click(dialog, "AddFiles");
        click(dialog, "ExportButton");
    });
    ui.answerOpenFiles(
        {write("in/arrow.cur", cursorFamily()), write("in/hand.cur", smallCursor())});
    ui.answerMessage(Button::Ok);
    trigger(ui::CommandId::ExportTheme);
    ::setenv("XCURSOR_PATH", icons().c_str(), 1);
    // Each case asks for a cursor by name and size and gives the image expected. default and arrow
    // lead to the same cursor as left_ptr, and hand2 and pointer to the link cursor. That one has
    // only a 32x32 image, so asking for 48 still gives an edge of 32. The colours of left_ptr show
    // that each size brought its own image.
    const struct {
        const char* name;
        int size;
        int edge;
        int hotX;
        int hotY;
        std::uint32_t pixel;  // at (0, 0), premultiplied
    } cases[] = {
        {"left_ptr", 32, 32, 8, 16, 0xFFFF0000}, {"default", 48, 48, 12, 24, 0xFF00FF00},
        {"arrow", 64, 64, 16, 32, 0xFF0000FF},   {"hand2", 32, 32, 10, 10, 0},
        {"pointer", 48, 32, 10, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.size));
        const std::unique_ptr<XcursorImages, ImagesFree> images(
            XcursorLibraryLoadImages(c.name, "Loaded", c.size));
        // Stops here if the name was not found, since the next line goes through the pointer.
        ASSERT_TRUE(images);
        const XcursorImage& image = *images->images[0];
        EXPECT_EQ(int(image.width), c.edge);
        EXPECT_EQ(int(image.xhot), c.hotX);
        EXPECT_EQ(int(image.yhot), c.hotY);
        EXPECT_EQ(image.pixels[0], c.pixel);
    }
}

// A folder gives its cursors, those whose names tell no role too, and says what it passed
// over; a Windows scheme, added as a folder or imported, gives the roles of its install.inf.
TEST_F(ThemeDialogTest, FoldersAndWindowsSchemesFillTheTableWithTheirRoles) {
    start();
    write("plain/Diagonal Resize 1.cur", smallCursor());
    write("plain/pointer-1.cur", smallCursor());
    write("plain/busy.ani", {'R', 'I', 'F', 'F'});
    write("plain/notes.txt", {'x'});
    // install.inf names three cursors but only two files are written below, so move.cur is
    // reported as missing. LINK.CUR, in capitals, must still be found.
    const CursorRole schemeRoles[] = {CursorRole::Unavailable, CursorRole::Link, CursorRole::Move};
    const std::string inf = document::schemeInf("Ocean", schemeRoles);
    write("scheme/install.inf", {inf.begin(), inf.end()});
    write("scheme/unavailable.cur", smallCursor());
    write("scheme/LINK.CUR", cursorFamily());

    expectDialog([&](ui::ThemeDialog& dialog) {
        // The first click takes the plain folder and the second the scheme; the rows of the second
        // are added after those of the first.
        click(dialog, "AddFolder");
        click(dialog, "AddFolder");
        // busy.ani and notes.txt give no row. The scheme's rows follow the order of its
        // install.inf.
        EXPECT_EQ(roles(dialog), (std::vector<std::optional<CursorRole>>{
                                     CursorRole::ResizeDiagonal1, std::nullopt,
                                     CursorRole::Unavailable, CursorRole::Link}));
        // The missing name is reported before the missing role of the second row. It also shows
        // that adding a scheme as a folder does not take over the scheme's name, whereas importing
        // one does.
        EXPECT_EQ(problem(dialog), "Give the theme a name.");
        dialog.reject();
    });
    ui.answerFolder(home("plain"));
    ui.answerMessage(Button::Ok);  // busy.ani
    ui.answerFolder(home("scheme"));
    ui.answerMessage(Button::Ok);  // move.cur is missing
    trigger(ui::CommandId::ExportTheme);
    const std::vector<std::string> said = asked(Question::Type::Message);
    // Two messages, one for each folder: busy.ani is reported, while notes.txt is passed over
    // without a word.
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "These were not added:\r\n" + home("plain/busy.ani") +
                           ": Function not available in this version.");
    EXPECT_EQ(said[1], "These were not added:\r\n" + home("scheme") +
                           "/move.cur: named by install.inf but not in the folder.");

    ui.clearQuestions();
    // When importing, the folder is asked for first and the missing cursor reported next. The
    // dialog opens after both, so its answer is queued last.
    ui.answerFolder(home("scheme"));
    ui.answerMessage(Button::Ok);
    expectDialog([&](ui::ThemeDialog& dialog) {
        EXPECT_EQ(control<QLineEdit>(dialog, "ThemeName")->text(), "Ocean");
        EXPECT_EQ(roles(dialog), (std::vector<std::optional<CursorRole>>{CursorRole::Unavailable,
                                                                         CursorRole::Link}));
        // Name and roles both come from install.inf, so the imported scheme could be exported
        // without further input.
        EXPECT_TRUE(offersOk(dialog));
        dialog.reject();
    });
    trigger(ui::CommandId::ImportScheme);
    EXPECT_EQ(ui.questions().front().type, Question::Type::Folder);
    EXPECT_EQ(ui.questions().front().title, "Import Windows Scheme");

    // A folder that is no scheme opens no dialog.
    ui.clearQuestions();
    ui.answerFolder(home("plain"));
    ui.answerMessage(Button::Ok);
    trigger(ui::CommandId::ImportScheme);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, "The folder " + home("plain") + " holds no install.inf.");
    // The dialog for Ocean was rejected, so importing alone must not have written anything.
    EXPECT_FALSE(fs::exists(icons("Ocean")));
}

// A folder that cannot be written, or a file of the export that fails, is said with its
// reason; nothing is left and nothing is claimed, and the dialog stays to try elsewhere.
TEST_F(ThemeDialogTest, AFailedExportSaysWhyLeavesNothingAndKeepsTheDialog) {
    start();
    fs::create_directories(home("out"));
    const std::string arrow = write("in/arrow.cur", smallCursor());
    // Two points of failure, picked by operation and path suffix: one on a path with .saving, the
    // other when install.inf is written. Both have to end in the same message and an empty folder.
    for (const auto& [operation, suffix] :
         {std::pair{Operation::Other, ".saving"}, std::pair{Operation::Write, "/install.inf"}}) {
        SCOPED_TRACE(suffix);
        ui.clearQuestions();
        // Drops the failure of the round before, so that each round meets only its own.
        files.clearFailures();
        files.failOn(operation, suffix, platform::kFileAccessDenied);
        expectDialog([&](ui::ThemeDialog& dialog) {
            control<QLineEdit>(dialog, "ThemeName")->setText("Red");
            control<QLineEdit>(dialog, "ThemeFolder")->setText(QString::fromStdString(home("out")));
            click(dialog, "AddFiles");
            click(dialog, "ExportButton");
            // A dialog that has not been accepted reports Rejected, so this shows that the failed
            // export did not close it as a success. The callback then has to reject it itself.
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
            EXPECT_TRUE(offersOk(dialog));
            dialog.reject();
        });
        ui.answerOpenFiles({arrow});
        ui.answerMessage(Button::Ok);
        trigger(ui::CommandId::ExportTheme);
        // The dialog, the file chooser and the error message. A fourth question would mean that
        // success was reported too.
        ASSERT_EQ(ui.questions().size(), 3u);
        EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
        EXPECT_EQ(ui.lastQuestion().text,
                  "The cursor theme Red could not be written: File access denied. Nothing was "
                  "exported.");
        EXPECT_TRUE(fs::is_empty(home("out")));
    }
}

// An earlier export of the name is replaced only once the user agrees; a folder typed from
// "~" is in the home folder.
TEST_F(ThemeDialogTest, AnEarlierExportIsReplacedOnlyOnceTheUserAgrees) {
    start();
    // Made beforehand, so the only question about folders is whether to replace the theme.
    fs::create_directories(userHome() + "/themes");
    const std::string arrow = write("in/arrow.cur", smallCursor());
    const std::string help = write("in/help.cur", smallCursor());
    // Three rounds: the first export finds nothing in its way, the second is refused and the third
    // replaces the first. Their messages are a report, a question, a question and a report, which
    // makes the four counted below.
    for (const auto& [file, replace] : {std::pair{arrow, Button::Yes}, std::pair{help, Button::No},
                                        std::pair{help, Button::Yes}}) {
        expectDialog([&](ui::ThemeDialog& dialog) {
            control<QLineEdit>(dialog, "ThemeName")->setText("Red");
            control<QLineEdit>(dialog, "ThemeFolder")->setText("~/themes/");
            click(dialog, "AddFiles");
            click(dialog, "ExportButton");
            // After the refusal the dialog is still open and not accepted, so it is closed here;
            // the other rounds have accepted it.
            if (dialog.result() == QDialog::Rejected)
                dialog.reject();
        });
        ui.answerOpenFiles({file});
        // Queued only when the theme is already there, from the second round on, because an answer
        // nobody asks for would be left in the queue.
        if (fs::exists(userHome() + "/themes/Red"))
            ui.answerMessage(replace);
        // The report comes only when something was written, so the refused round gets no answer
        // for it.
        if (replace == Button::Yes)
            ui.answerMessage(Button::Ok);
        trigger(ui::CommandId::ExportTheme);
    }
    const std::vector<std::string> said = asked(Question::Type::Message);
    ASSERT_EQ(said.size(), 4u);
    const std::string question =
        userHome() + "/themes/Red\r\nA cursor theme of this name is already there. Replace it?";
    EXPECT_EQ(said[1], question);
    EXPECT_EQ(said[2], question);
    // Replacing is not merging: the arrow of the first export must be gone once the theme holds
    // only the help cursor.
    EXPECT_FALSE(fs::exists(userHome() + "/themes/Red/cursors/left_ptr"));
    EXPECT_TRUE(fs::exists(userHome() + "/themes/Red/cursors/question_arrow"));
}

// Open cursor documents go into the theme as they are now, unsaved edits and a floating
// selection included, each image at its depth in the Windows scheme; icons stay out, and
// with no cursor open the user is told so.
TEST_F(ThemeDialogTest, OpenCursorDocumentsGoInAsTheyAreNow) {
    start();
    expectDialog([&](ui::ThemeDialog& dialog) {
        click(dialog, "AddOpenCursors");
        EXPECT_TRUE(dialog.table().rows().empty());
        dialog.reject();
    });
    ui.answerMessage(Button::Ok);
    trigger(ui::CommandId::ExportTheme);
    EXPECT_EQ(asked(Question::Type::Message),
              std::vector<std::string>{"No cursor is open in the editor."});

    ui::TChildForm* arrow = openDocument(write("in/arrow.cur", smallCursor()));
    openDocument(write("in/logo.ico", test_support::iconFile(test_support::squareSpec(1, 32, 4))));
    ui::TChildForm* busy = openDocument(
        write("in/busy.cur", test_support::iconFile(test_support::squareSpec(2, 48, 8))));
    // With this tool a click in the view sets the hot spot, as the check on hotSpotX below
    // confirms.
    button("B6")->click();
    const int zoom = arrow->document().format.zoom;
    frame->documents().activate(arrow);
    // The middle of cell (3, 25) in view pixels; at zoom 10 that would be (35, 255). Aiming at the
    // middle keeps the click clear of the cell's edges.
    const QPoint cell(3 * zoom + zoom / 2, 25 * zoom + zoom / 2);
    QTest::mouseClick(arrow->viewWidget(), Qt::LeftButton, {}, cell);
    ASSERT_EQ(arrow->document().hotSpotX, 3);
    // Selects the area from (4, 4) to (19, 19), then picks it up and drags it 20 cells to the
    // right. It is left floating on purpose, so the export has to deal with it.
    busy->selectionController().selectFinding(
        {document::FindingCode::NonStandardColours, "", {{4, 4}, {19, 19}}});
    busy->selectionController().grasp({0, 0});
    busy->selectionController().drag({20 * busy->document().format.zoom, 0});

    ui.clearQuestions();
    expectDialog([&](ui::ThemeDialog& dialog) {
        control<QLineEdit>(dialog, "ThemeName")->setText("Open");
        click(dialog, "AddOpenCursors");
        // Three documents are open but only the two cursors give rows; logo.ico is left out.
        EXPECT_EQ(roles(dialog),
                  (std::vector<std::optional<CursorRole>>{CursorRole::Arrow, CursorRole::Busy}));
        EXPECT_EQ(dialog.table().rows()[0].cursor.source, home("in/arrow.cur"));
        EXPECT_EQ(table(dialog)->item(1, ui::ThemeCursorTable::SizesColumn)->text(), "48x48");
        click(dialog, "ExportButton");
    });
    ui.answerMessage(Button::Ok);  // the report
    // Made before the command runs, so the report stays the only message to answer.
    fs::create_directories(icons());
    trigger(ui::CommandId::ExportTheme);
    // Exporting is not saving: the arrow still counts as modified. The floating selection of the
    // other cursor, however, has been put down.
    EXPECT_TRUE(arrow->session().modified());
    EXPECT_FALSE(busy->selectionController().floats());

    // Loads the file by its path, so the result does not depend on the search path that libXcursor
    // reads only once.
    const std::unique_ptr<XcursorImages, ImagesFree> pointer(
        XcursorFilenameLoadAllImages(icons("Open/cursors/left_ptr").c_str()));
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->images[0]->xhot, 3u);
    EXPECT_EQ(pointer->images[0]->yhot, 25u);
    // Pixels are stored row by row, so (4, 4) in a 32-pixel row has index 4 * 32 + 4 = 132.
    EXPECT_EQ(pointer->images[0]->pixels[4 * 32 + 4], 0xFFFF0000u);
    const std::unique_ptr<XcursorImages, ImagesFree> watch(
        XcursorFilenameLoadAllImages(icons("Open/cursors/watch").c_str()));
    ASSERT_TRUE(watch);
    // The drag moved the red corner from (4, 4) to (24, 4), so index 196 is now clear and index
    // 216 is red.
    EXPECT_EQ(watch->images[0]->pixels[4 * 48 + 4], 0u);
    EXPECT_EQ(watch->images[0]->pixels[4 * 48 + 24], 0xFFFF0000u);

    // The Windows files keep each document's own depth, 4 and 8 bits. The arrow has the hot spot
    // set by the click, the other cursor its original one.
    const struct {
        const char* file;
        int edge;
        int bitCount;
        int hotX;
        int hotY;
    } cases[] = {{"arrow.cur", 32, 4, 3, 25}, {"busy.cur", 48, 8, 10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const document::IconFamily family =
            document::readIconFamily(disk.readAll(icons("Open-windows/") + c.file), c.file);
        ASSERT_EQ(family.images.size(), 1u);
        const document::IconEntry& entry = family.images[0].entry;
        EXPECT_EQ(family.type, 2);
        EXPECT_EQ(entry.width, c.edge);
        EXPECT_EQ(entry.bitCount, c.bitCount);
        EXPECT_EQ(entry.hotSpotX, c.hotX);
        EXPECT_EQ(entry.hotSpotY, c.hotY);
    }
}

// The check is shown before the export and follows the table: hot spots that move between
// sizes (a warning), sizes missing for 150% and 200% and roles without a cursor (notes).
// None of it holds OK back.
TEST_F(ThemeDialogTest, TheThemesCheckIsShownBeforeTheExportAndFollowsTheTable) {
    start();
    std::vector<document::FamilyEntry> entries;
    // The same hot spot on a 48x48 image would lie near 12 across, so 20 is far enough off to be
    // reported.
    for (const auto& [edge, hotX] : {std::pair{32, 8}, std::pair{48, 20}}) {
        document::EditedImage image;
        image.rgba = raster::RgbaImage(edge, edge, 0xFF000000);
        image.alpha = true;
        image.hotSpotX = hotX;
        image.hotSpotY = edge / 2;
        entries.push_back(document::encodedEntry(image));
    }
    const std::string moving =
        write("in/arrow.cur", document::writeIconFamily(document::Kind::Cursor, entries));
    const std::string whole = write("in/help.cur", cursorFamily());
    // Reads the check as pairs of text and whether the line has an icon, which sets a warning
    // apart from a plain note.
    const auto shown = [](ui::ThemeDialog& dialog) {
        std::vector<std::pair<std::string, bool>> lines;
        QListWidget* list = control<QListWidget>(dialog, "ThemeCheck");
        for (int row = 0; row < list->count(); ++row)
            lines.emplace_back(list->item(row)->text().toStdString(),
                               !list->item(row)->icon().isNull());
        return lines;
    };
    expectDialog([&](ui::ThemeDialog& dialog) {
        EXPECT_EQ(shown(dialog),
                  (std::vector<std::pair<std::string, bool>>{{"No cursors yet.", false}}));
        control<QLineEdit>(dialog, "ThemeName")->setText("Checked");
        click(dialog, "AddFiles");
        const std::vector<std::pair<std::string, bool>> lines = shown(dialog);
        // Two lines about arrow.cur and one for each of the 15 roles that have no cursor.
        ASSERT_EQ(lines.size(), 2u + 15u);
        // The expected place is reckoned from pixel centres: (8 + 0.5) * 1.5 - 0.5 = 12.25 across
        // and (16 + 0.5) * 1.5 - 0.5 = 24.25 down, shown as 12.3 and 24.3.
        EXPECT_EQ(lines[0].first, moving +
                                      ": The hot spot of the 48x48 image, (20, 24), is not where "
                                      "the 32x32 image's (8, 16) falls at that size, (12.3, 24.3): "
                                      "the pointer clicks elsewhere at another screen scale.");
        EXPECT_EQ(lines[1].first, moving +
                                      ": There is no 64x64 image for screens at 200%; desktops "
                                      "there scale the 48x48 one, which blurs it.");
        EXPECT_EQ(lines[2].first,
                  "The theme has no Working in background cursor (left_ptr_watch); desktops show "
                  "their own there.");
        EXPECT_TRUE(lines[0].second);
        EXPECT_TRUE(offersOk(dialog));

        // RemoveCursor works on the current row, so row 0 has to be made current first.
        table(dialog)->setCurrentCell(0, 0);
        click(dialog, "RemoveCursor");
        // The two lines about arrow.cur go and its role joins those without a cursor, which makes
        // 15 + 1 = 16.
        EXPECT_EQ(shown(dialog).size(), 16u);
        EXPECT_EQ(
            shown(dialog)[0].first,
            "The theme has no Normal select cursor (left_ptr); desktops show their own there.");
        dialog.reject();
    });
    ui.answerOpenFiles({moving, whole});
    trigger(ui::CommandId::ExportTheme);
}

// Every control says what it is to a screen reader, and Tab reaches each row's role.
TEST_F(ThemeDialogTest, EveryControlIsNamedAndDescribedAndTabReachesEachRole) {
    start();
    expectDialog([&](ui::ThemeDialog& dialog) {
        click(dialog, "AddFiles");
        QList<QWidget*> controls;
        // Takes the kinds of control a user can operate. Those without focus are left out, as the
        // keyboard cannot get to them.
        for (QWidget* widget : dialog.findChildren<QWidget*>())
            if (widget->focusPolicy() != Qt::NoFocus &&
                (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                 qobject_cast<QComboBox*>(widget) || qobject_cast<QTableWidget*>(widget)))
                controls << widget;
        // Added by hand, because labels and the list are not among the kinds collected above
        // though a screen reader has to name them too.
        controls << control<QLabel>(dialog, "ThemeProblem")
                 << control<QListWidget>(dialog, "ThemeCheck");
        // The pictures in the rows are children of the table's viewport, which is where Qt puts
        // widgets set into cells.
        for (QLabel* picture : table(dialog)->viewport()->findChildren<QLabel*>())
            controls << picture;
        // 7 buttons, 2 lines, the table, 2 roles and 2 pictures, the check, the problem
        EXPECT_EQ(controls.size(), 16);
        for (QWidget* widget : controls) {
            SCOPED_TRACE(widget->metaObject()->className() +
                         (" " + widget->objectName()).toStdString());
            EXPECT_FALSE(widget->accessibleName().isEmpty());
            EXPECT_FALSE(widget->accessibleDescription().isEmpty());
        }
        // The name holds the file's name, so that the role boxes of different rows can be told
        // apart by ear.
        EXPECT_EQ(table(dialog)->roleBox(1)->accessibleName(), "Role of text.cur");
        // Tab goes from the table through the role boxes in row order and then leaves for
        // AddFiles, so the table does not hold the keyboard.
        EXPECT_EQ(nextByTab(table(dialog)), table(dialog)->roleBox(0));
        EXPECT_EQ(nextByTab(table(dialog)->roleBox(0)), table(dialog)->roleBox(1));
        EXPECT_EQ(nextByTab(table(dialog)->roleBox(1)), control<QPushButton>(dialog, "AddFiles"));
        dialog.reject();
    });
    ui.answerOpenFiles({write("in/arrow.cur", smallCursor()), write("in/text.cur", smallCursor())});
    trigger(ui::CommandId::ExportTheme);
}

}  // namespace
}  // namespace kelvo::testing
