/*
 * Drives the File New command through the frame: a queued answer fills in the kind and format
 * form, another gives the file name, and the resulting child window is then inspected. A
 * parameterised test checks the windows, panels and temporary bitmaps for combinations of kind and
 * format, while the remaining tests cover naming, refusals, remembered choices, window placement
 * and menus. Answers have to be queued before the command is triggered, because the dialogs take
 * them while it runs. Closing or failing windows are counted after settle().
 */
#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <ostream>

#include "canvas/ui/view_widget.h"
#include "colours/ui/palette_grid_view.h"
#include "document/ui/new_form.h"
#include "frame_fixture.h"
#include "widgets/picture_view.h"

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;
using platform::Button;
using platform::MessageKind;
using platform::Question;

// One row of the parameterised test: the choices made in the form, followed by what the program
// should show and write for them.
struct NewCase {
    // 0 makes an icon and 1 a cursor. The kind decides the prompts, the window title, the hot spot
    // panel and whether B6 is enabled.
    int kind;
    // 0 is 32x32 in 16 colours, 1 is 32x32 in 256 colours and 2 is 48x48 in 256 colours.
    int detail;
    const char* name;
    // Whole BMP file sizes, headers and colour table included. For 32x32 in 16 colours the body is
    // 14 + 40 + 16 * 4 + 32 * 16 = 630. The 48x48 mask is 14 + 40 + 2 * 4 + 48 * 8 = 446, as its 6
    // byte rows are padded to 8. The 16 colour palette picture is 192x48 at 4 bits, 118 + 96 * 48
    // = 4726.
    std::uintmax_t bodySize, maskSize, paletteSize;
    const char* format;
    // Left and top of the preview, which keep its centre at 34 for both sizes: 18 + 32 / 2 and 10
    // + 48 / 2.
    int previewAt;
    int gridHeight;
};

// Test listings name the case by its file.
void PrintTo(const NewCase& c, std::ostream* out) {
    *out << c.name;
}

class NewDocumentTest : public FrameTest, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewDocumentTest, BuildsATransparentDocumentWithItsTemporaryBitmaps) {
    const NewCase& c = GetParam();
    start();
    ui::TChildForm* doc = newDocument(c.kind, c.detail, home(c.name));
    ASSERT_NE(doc, nullptr);
    // Anything left in the queue would mean that a dialog the test expected was not shown.
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    // Entry 1 is the file name question; it comes second, after the form.
    EXPECT_EQ(ui.questions()[1].title, c.kind ? "Enter new CURSOR name" : "Enter new ICON name");
    EXPECT_EQ(ui.questions()[1].request.filter,
              c.kind ? "Cursors (cur)|*.cur" : "Icons (ico)|*.ico");
    EXPECT_EQ(doc->windowTitle().toStdString(),
              std::string(c.kind ? "Cursor : " : "Icon : ") + c.name);

    // The temporary name keeps the whole file name, extension included, as in "temp
    // bodya.ico.bmp".
    EXPECT_EQ(fs::file_size(home(std::string("temp body") + c.name + ".bmp")), c.bodySize);
    EXPECT_EQ(fs::file_size(home(std::string("temp mask") + c.name + ".bmp")), c.maskSize);
    EXPECT_EQ(fs::file_size(home(std::string("temp palt") + c.name + ".bmp")), c.paletteSize);
    // The document's own file is not created by New; the name is only taken down for a later save.
    EXPECT_FALSE(fs::exists(home(c.name)));

    const document::Document& d = doc->document();
    EXPECT_FALSE(d.loading);
    EXPECT_FALSE(doc->session().modified());
    for (int y = 0; y < d.format.imageSize; ++y)
        for (int x = 0; x < d.format.imageSize; ++x) {
            // A white mask with a black picture is how Windows icons express transparency: AND
            // with ones and XOR with zeros leave the screen as it was. ASSERT stops at the first
            // wrong pixel instead of reporting up to 2304 of them.
            ASSERT_EQ(d.picToUse.pixel({x, y}), raster::kBlack);
            ASSERT_EQ(d.picMask.pixel({x, y}), raster::kWhite);
        }

    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Format).toStdString(), c.format);
    // An icon has no hot spot, so its panel stays empty; a new cursor starts at the top left
    // corner.
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot),
              c.kind ? "Hot spot (0, 0)" : "");
    EXPECT_EQ(button("B6")->isEnabled(), c.kind == 1);
    QWidget* preview = widget("Preview");
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->geometry(),
              QRect(c.previewAt, c.previewAt, d.format.imageSize, d.format.imageSize));
    auto* grid = frame->findChild<ui::PaletteGridView*>("PalImage");
    // The grid has the dimensions of the palette bitmap measured above, 192x48 for 16 colours and
    // 192x192 for 256.
    EXPECT_EQ(grid->size(), QSize(192, c.gridHeight));
    EXPECT_EQ(doc->viewWidget()->size(), QSize(d.format.viewSize, d.format.viewSize));
    EXPECT_FALSE(button("BSave")->isEnabled());
}

// Both kinds appear at 48x48 with equal sizes, which shows that the kind has no influence on the
// bitmaps.
INSTANTIATE_TEST_SUITE_P(
    EveryFormat, NewDocumentTest,
    ::testing::Values(NewCase{0, 0, "a.ico", 630, 190, 4726, "32x32 (16c)", 18, 48},
                      NewCase{1, 1, "b.cur", 2102, 190, 37942, "32x32 (256c)", 18, 192},
                      NewCase{0, 2, "c.ico", 3382, 446, 37942, "48x48 (256c)", 10, 192},
                      NewCase{1, 2, "d.cur", 3382, 446, 37942, "48x48 (256c)", 10, 192}));

using FileNewTest = FrameTest;

// A matching extension is kept as typed, whatever its case, and a different one is added to, not
// replaced. The windows stay open during the loop, so each row must lead to a file name of its
// own.
TEST_F(FileNewTest, ForcesTheExtensionOfTheKind) {
    const struct {
        int kind;
        const char* typed;
        const char* made;
    } cases[] = {{0, "smile", "smile.ico"},
                 {0, "frown.Ico", "frown.Ico"},
                 {0, "smile.bmp", "smile.bmp.ico"},
                 {1, "arrow", "arrow.cur"},
                 {1, "arrow.ico", "arrow.ico.cur"}};
    start();
    for (const auto& c : cases) {
        ui::TChildForm* doc = newDocument(c.kind, 0, home(c.typed));
        EXPECT_EQ(doc->document().fileName, home(c.made)) << c.typed;
    }
}

// Alt and the underlined letter choose each kind and format; the captions read as before.
TEST_F(FileNewTest, EveryChoiceOfTheDialogHasItsOwnKey) {
    start();
    ui::TNewForm& form = frame->newForm();
    form.show();
    // The test reads QApplication::focusWidget() below, which needs an active window.
    QApplication::setActiveWindow(&form);
    settle();
    const struct {
        Qt::Key key;
        const char* caption;
        int kind;
        int detail;
    } cases[] = {{Qt::Key_C, "Cursor", 1, 2},
                 {Qt::Key_3, "32x32 16c", 1, 0},
                 {Qt::Key_2, "32x32 256c", 1, 1},
                 {Qt::Key_4, "48x48 256c", 1, 2},
                 {Qt::Key_I, "Icon", 0, 2}};
    for (const auto& c : cases) {
        QTest::keyClick(&form, c.key, Qt::AltModifier);
        // A button chosen by its key is clicked as if by the mouse, after showing the press.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return form.kind() == c.kind && form.detail() == c.detail;
        })) << c.caption;
        const auto* chosen = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        ASSERT_NE(chosen, nullptr) << c.caption;
        // The caption holds an ampersand before its underlined letter, so it is stripped before
        // comparing.
        EXPECT_EQ(chosen->text().remove('&'), c.caption);
    }
    form.hide();
}

TEST_F(FileNewTest, TheDialogKeepsTheChoicesMadeBefore) {
    start();
    newDocument(1, 0, home("x.cur"));
    // The second form is only looked at and then rejected, so the count below stays at the one
    // document made first.
    ui.answerForm([](QDialog& dialog) {
        auto& form = static_cast<ui::TNewForm&>(dialog);
        EXPECT_EQ(form.kind(), 1);
        EXPECT_EQ(form.detail(), 0);
        return int(QDialog::Rejected);
    });
    frame->commands().action(ui::CommandId::New)->trigger();
    EXPECT_EQ(documentCount(), 1);
}

TEST_F(FileNewTest, AnExistingFileIsReplacedOnlyIfTheUserSaysSo) {
    start();
    // The inner block closes the stream, so the text is on disk before the program looks for the
    // file.
    const std::string name = home("old.ico");
    { std::ofstream(name) << "keep me"; }
    newDocument(0, 0, name, {Button::No});
    EXPECT_EQ(documentCount(), 0);
    const Question& warning = ui.lastQuestion();
    EXPECT_EQ(warning.kind, MessageKind::Warning);
    EXPECT_EQ(warning.title, "Warning");
    EXPECT_EQ(warning.text, name + "\r\nThis file already exists.\r\n\r\nReplace existing file?");
    EXPECT_EQ(warning.buttons, Button::Yes | Button::No);

    // Saying Yes only permits the replacement. The window is closed without a save, so the old
    // contents must still be there.
    ui::TChildForm* doc = newDocument(0, 0, name, {Button::Yes});
    ASSERT_EQ(documentCount(), 1);
    doc->parentWidget()->close();
    settle();
    EXPECT_EQ(documentCount(), 0);
    std::ifstream in(name);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep me");
}

TEST_F(FileNewTest, TheNameOfAnOpenDocumentIsRefused) {
    start();
    newDocument(0, 0, home("same.ico"));
    // Not saved yet, so the cleaned path is what tells.
    const std::string again = home() + "/sub/../same.ico";
    newDocument(0, 0, again, {Button::Ok});
    EXPECT_EQ(documentCount(), 1);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, again + "\r\nFile already open.");
    EXPECT_EQ(ui.lastQuestion().buttons, unsigned(Button::Ok));
    // Names differing only in case count as different files here, so a second window opens.
    newDocument(0, 0, home("SAME.ICO"));
    EXPECT_EQ(documentCount(), 2);
}

TEST_F(FileNewTest, CancellingEitherDialogMakesNoWindow) {
    start();
    // Rejecting the form must end the command at once, which is why no file name answer is queued
    // until the second round.
    ui.answerForm([](QDialog&) { return int(QDialog::Rejected); });
    frame->commands().action(ui::CommandId::New)->trigger();
    ui.answerForm([](QDialog&) { return int(QDialog::Accepted); });
    ui.answerSave(std::nullopt);
    frame->commands().action(ui::CommandId::New)->trigger();
    EXPECT_EQ(documentCount(), 0);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

TEST_F(FileNewTest, AMissingDefaultPaletteClosesTheWindowAfterItsBox) {
    // Removed before start(), so that the palette is absent for the whole run.
    fs::remove(home("defpal.dat"));
    start();
    newDocument(0, 1, home("p.ico"), {Button::Ok});
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, "Cannot locate file \"defpal.dat\". Palette initial error.");
    // The window goes away once pending events have run, so the counts are read after this.
    settle();
    EXPECT_EQ(documentCount(), 0);
    EXPECT_EQ(active(), nullptr);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

TEST_F(FileNewTest, NewWindowsOpenInsideTheVisibleAreaAndTheAreaScrollsToTheRest) {
    start();
    frame->resize(1280, 900);
    settle();
    auto* area = frame->findChild<QMdiArea*>("ClientArea");
    // Taken while the frame is large. Subwindow geometry is relative to the viewport, so the two
    // rectangles can be compared directly.
    const QRect visible = area->viewport()->rect();
    for (int i = 0; i < 8; ++i) {
        const std::string name = "n" + std::to_string(i) + ".ico";
        const QWidget* sub = newDocument(0, 2, home(name))->parentWidget();
        EXPECT_TRUE(visible.contains(sub->geometry())) << name;
    }
    // Shrinking the frame leaves windows reaching beyond the area, which must then be reachable by
    // both scroll bars.
    frame->resize(400, 400);
    settle();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
}

TEST_F(FileNewTest, TheDocumentMenusTakeThePlaceOfTheFramesFileMenu) {
    start();
    newDocument(0, 0, home("m.ico"));
    QStringList titles;
    for (QAction* action : frame->menuBar()->actions()) titles << action->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Image", "&Window", "&Help"}));
    // The title alone would not tell the two File menus apart, so the menu object itself is
    // compared.
    EXPECT_EQ(frame->menuBar()->actions()[0]->menu(), frame->menus().documentFileMenu());
}

}  // namespace
}  // namespace kelvo::testing
