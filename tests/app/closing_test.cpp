/*
 * Follows documents through closing, singly or with the whole frame, and checks which questions
 * are asked and which files remain. Each open document keeps three temporary files in the home
 * folder, which must go when its window closes and stay when the closing is cancelled or fails.
 * Tests queue the answers first, then close, and afterwards compare the document count, the
 * question log and the disk.
 */
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <fstream>

#include "canvas/ui/view_widget.h"
#include "frame_fixture.h"
#include "platform/file_error.h"

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;
using platform::Button;
using platform::MessageKind;

class ClosingTest : public FrameTest {
  protected:
    // True only when all three files are there. The name includes its extension, so "quiet.ico"
    // leads to "temp bodyquiet.ico.bmp".
    bool tempFilesExist(const std::string& name) {
        for (const char* prefix : {"temp body", "temp mask", "temp palt"})
            if (!fs::exists(home(prefix + name + ".bmp")))
                return false;
        return true;
    }
    // Closes the widget around the form, not the form itself, and lets the closing settle before
    // the caller counts documents or looks for files.
    void closeWindow(ui::TChildForm* window) {
        window->parentWidget()->close();
        settle();
    }
};

TEST_F(ClosingTest, AnUntouchedDocumentClosesWithoutAQuestion) {
    start();
    closeWindow(newDocument(0, 0, home("quiet.ico")));
    EXPECT_EQ(documentCount(), 0);
    // Both questions came from creating the document, so closing added none.
    EXPECT_EQ(ui.questions().size(), 2u);
    EXPECT_FALSE(tempFilesExist("quiet.ico"));
    // Creating a document writes only temporary files; the named file appears on saving.
    EXPECT_FALSE(fs::exists(home("quiet.ico")));
    EXPECT_FALSE(widget("Preview")->isVisible());
    EXPECT_TRUE(widget("FColorPanel")->isVisible());
}

TEST_F(ClosingTest, TheLastWindowTakesItsStatusPanelsWithIt) {
    start();
    ui::TChildForm* cursor = newDocument(1, 0, home("panels.cur"));
    const int zoom = cursor->document().format.zoom;
    // The view draws each cell zoom pixels wide, so cell (3, 4) starts at (3 * zoom, 4 * zoom); at
    // a zoom of 10 that would be (30, 40).
    const QPoint at = QPoint(3, 4) * zoom;
    QMouseEvent move(QEvent::MouseMove, at, cursor->viewWidget()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the panel can be read on the next line.
    QApplication::sendEvent(cursor->viewWidget(), &move);
    // The panel must hold text first, or finding it empty at the end would prove nothing.
    ASSERT_EQ(frame->statusPanels().text(ui::StatusPanel::Cell), "X = 3 Y = 4");
    ui::TChildForm* icon = newDocument(0, 0, home("panels.ico"));
    closeWindow(cursor);
    // With the cursor gone, the panels describe the remaining icon.
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Format), "32x32 (16c)");
    closeWindow(icon);
    for (const ui::StatusPanel panel :
         {ui::StatusPanel::Format, ui::StatusPanel::Cell, ui::StatusPanel::HotSpot})
        EXPECT_EQ(frame->statusPanels().text(panel).toStdString(), "") << int(panel);
}

TEST_F(ClosingTest, TheQuestionNamesTheFileAndOffersThreeAnswers) {
    start();
    ui::TChildForm* doc = newDocument(1, 0, home("arrow.cur"));
    // An unmodified document would close without asking.
    touch(doc);
    EXPECT_TRUE(button("BSave")->isEnabled());
    ui.answerMessage(Button::Cancel);
    closeWindow(doc);
    EXPECT_EQ(documentCount(), 1);
    EXPECT_TRUE(doc->session().modified());
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Confirm);
    EXPECT_EQ(ui.lastQuestion().title, "Confirm");
    EXPECT_EQ(ui.lastQuestion().text, "Do you want to save change of \"arrow.cur\"?");
    EXPECT_EQ(ui.lastQuestion().buttons, Button::Yes | Button::No | Button::Cancel);

    // Cancel left the document modified, so the same question comes again; No then discards the
    // change and writes no file.
    ui.answerMessage(Button::No);
    closeWindow(doc);
    EXPECT_EQ(documentCount(), 0);
    EXPECT_FALSE(fs::exists(home("arrow.cur")));
    EXPECT_FALSE(tempFilesExist("arrow.cur"));
}

TEST_F(ClosingTest, YesSavesBeforeClosing) {
    start();
    ui::TChildForm* doc = newDocument(0, 0, home("kept.ico"));
    touch(doc);
    ui.answerMessage(Button::Yes);
    closeWindow(doc);
    EXPECT_EQ(documentCount(), 0);
    ASSERT_TRUE(fs::exists(home("kept.ico")));
    // 6 bytes of header, 16 of directory entry, 40 of bitmap header, 16 * 4 = 64 of palette, 32 *
    // 32 / 2 = 512 of pixels and 32 * 4 = 128 of mask make 766.
    EXPECT_EQ(fs::file_size(home("kept.ico")), 766u);
    EXPECT_FALSE(tempFilesExist("kept.ico"));
}

TEST_F(ClosingTest, ShuttingDownAsksEachModifiedDocumentOnceAndStopsOnCancel) {
    start();
    ui::TChildForm* first = newDocument(0, 0, home("one.ico"));
    ui::TChildForm* second = newDocument(0, 1, home("two.ico"));
    touch(first);
    touch(second);
    ui.clearQuestions();
    // Answers are used in the order they are queued: No goes to one.ico and Cancel to two.ico.
    ui.answerMessage(Button::No);
    ui.answerMessage(Button::Cancel);
    EXPECT_FALSE(frame->close());
    // Cancel on the second document keeps the first one open too, although it was answered with
    // No.
    EXPECT_EQ(documentCount(), 2);
    ASSERT_EQ(ui.questions().size(), 2u);
    EXPECT_EQ(ui.questions()[0].text, "Do you want to save change of \"one.ico\"?");
    EXPECT_EQ(ui.questions()[1].text, "Do you want to save change of \"two.ico\"?");

    ui.clearQuestions();
    // One answer is enough this time, because a document already answered with No is not asked
    // about again.
    ui.answerMessage(Button::No);
    EXPECT_TRUE(frame->close());
    settle();
    EXPECT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(documentCount(), 0);
    EXPECT_FALSE(tempFilesExist("one.ico"));
    EXPECT_FALSE(tempFilesExist("two.ico"));
}

TEST_F(ClosingTest, SameNamedDocumentsFromTwoFoldersKeepTheirOwnTemporaryFiles) {
    fs::create_directory(home("left"));
    fs::create_directory(home("right"));
    start();
    ui::TChildForm* left = newDocument(0, 0, home("left/twin.ico"));
    ui::TChildForm* right = newDocument(0, 0, home("right/twin.ico"));
    // The names are copied because the left document is gone by the time its files are looked for.
    const document::TempNames leftNames = left->document().temp;
    const document::TempNames rightNames = right->document().temp;
    // The first document gets the plain name; the second would get the same one from its file name
    // alone, so it has to be given another.
    EXPECT_EQ(leftNames.body, home("temp bodytwin.ico.bmp"));
    EXPECT_NE(leftNames.body, rightNames.body);
    EXPECT_NE(leftNames.palette, rightNames.palette);
    closeWindow(left);
    for (const std::string& name : {rightNames.body, rightNames.mask, rightNames.palette})
        EXPECT_TRUE(fs::exists(name)) << name;
    for (const std::string& name : {leftNames.body, leftNames.mask, leftNames.palette})
        EXPECT_FALSE(fs::exists(name)) << name;
    // Drawing the right window must still work after the left one has removed its files.
    right->RedrawView(canvas::Redraw::ViewAndPanels);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

TEST_F(ClosingTest, ATemporaryFileThatCannotBeDeletedKeepsTheWindowOpen) {
    start();
    ui::TChildForm* doc = newDocument(0, 0, home("stuck.ico"));
    // Set up only after the document exists, so the failure hits the deletion and not the creation
    // of the temporary files.
    files.failOperation(1, platform::kFileAccessDenied);
    ui.answerMessage(Button::Ok);
    closeWindow(doc);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, "File access denied");
    EXPECT_EQ(documentCount(), 1);
    // The failure strikes once, so a second attempt closes the window and removes what was left.
    closeWindow(doc);
    EXPECT_EQ(documentCount(), 0);
    EXPECT_FALSE(tempFilesExist("stuck.ico"));
}

TEST_F(ClosingTest, ExitClosesTheFrameFromEitherFileMenu) {
    start();
    newDocument(0, 0, home("exit.ico"));
    // Exit is the last entry of the File menu shown while a document is open. The document is
    // untouched, so no answer needs to be queued.
    QAction* exit = frame->menus().documentFileMenu()->actions().last();
    EXPECT_EQ(exit->text(), "E&xit");
    exit->trigger();
    settle();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(documentCount(), 0);
}

}  // namespace
}  // namespace kelvo::testing
