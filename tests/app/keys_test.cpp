/*
 * Sends key and mouse events to the widgets of a running frame and checks which command, tool or
 * document they reach. SetUp opens one icon document and focuses its view, and each typed key then
 * goes to whatever has the focus at that moment, so a test that moves the focus must bring it back
 * before typing at the view again. Mouse strokes leave marks in the picture's mask, which shows
 * whether an undo, a cut or a paste took effect.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "canvas/ui/text_input_form.h"
#include "canvas/ui/view_widget.h"
#include "document/ui/new_form.h"
#include "frame_fixture.h"

namespace kelvo::testing {
namespace {

using platform::Button;
using ui::CommandId;

// Keys typed as a user would, to whatever has the focus in the active window.
class KeysTest : public FrameTest {
  protected:
    // Set once by SetUp and not reset when its window closes, so a test must not use it after
    // Ctrl+W.
    ui::TChildForm* doc = nullptr;

    void SetUp() override {
        start();
        doc = newDocument(0, 0, home("k.ico"));
        focusView(doc);
    }
    void focusView(ui::TChildForm* window) {
        // The window is activated first, because the application's focus widget is looked up in
        // the active window.
        QApplication::setActiveWindow(frame.get());
        window->viewWidget()->setFocus();
        settle();
    }
    static void type(QKeySequence key) {
        // With no document open the frame itself has the keys.
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        // Just the first combination of a sequence is sent, so a shortcut of several chords cannot
        // be typed this way.
        const QKeyCombination combination = key[0];
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
        settle();
    }
    void mouse(QEvent::Type type, QPoint at) {
        QWidget* view = doc->viewWidget();
        // On release the left button is still the one that caused the event, but it no longer
        // counts as held.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    // The view shows ten of its pixels for each image pixel. stroke(2) therefore runs from (5, 25)
    // to (95, 25), the centres of columns 0 and 9 in row 2, and crosses the pixel (3, 2) that the
    // tests look at.
    void stroke(int y) {
        mouse(QEvent::MouseButtonPress, {5, y * 10 + 5});
        mouse(QEvent::MouseMove, {95, y * 10 + 5});
        mouse(QEvent::MouseButtonRelease, {95, y * 10 + 5});
    }
    bool painted(int x, int y) const {
        return doc->document().picMask.pixel({x, y}) == raster::kBlack;
    }
    bool floating() const { return doc->selectionController().floats(); }
};

TEST_F(KeysTest, UndoAndBothRedoKeysWorkWithTheViewFocused) {
    stroke(2);
    type(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_FALSE(painted(3, 2));
    type(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_TRUE(painted(3, 2));
    type(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The undo just before gives this second redo key something to bring back.
    type(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_TRUE(painted(3, 2));
    type(QKeySequence::Undo);
    EXPECT_FALSE(painted(3, 2));
    // Undoing the single stroke must also clear the modified flag, not just restore the pixels.
    EXPECT_FALSE(doc->session().modified());
}

TEST_F(KeysTest, SelectAllFloatsTheWholeImageThatDelEscapeAndTheClipboardKeysTake) {
    stroke(2);
    type(QKeySequence(Qt::CTRL | Qt::Key_A));
    ASSERT_TRUE(floating());
    EXPECT_EQ(frame->editor().tool, canvas::ToolId::Select);
    // The view takes the select tool's pointer and hint, not the pencil's.
    EXPECT_EQ(doc->viewWidget()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(doc->viewWidget()->statusTip(), "Draw rectangular selection.");
    EXPECT_EQ(doc->selection().floating.width(), 32);
    EXPECT_EQ(doc->selection().floating.height(), 32);
    // Floating lifts the pixels out of the picture, so the stroke is missing from the mask until
    // the selection is put down again.
    EXPECT_FALSE(painted(3, 2));
    const QWidget* image = doc->findChild<QWidget*>("SelectionImage");
    // The blink is advanced by hand, so the check does not depend on a timer.
    frame->outlineBlink().tick();
    ASSERT_TRUE(image->isVisible());

    type(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(floating());
    EXPECT_TRUE(painted(3, 2));
    // Nothing is left over the view to grasp.
    EXPECT_FALSE(image->isVisible());

    type(QKeySequence(Qt::CTRL | Qt::Key_A));
    type(QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_TRUE(ui.memoryClipboard().hasBitmap());
    // Delete discards the floating pixels, so the stroke that returns after the paste below can
    // have come from the clipboard alone.
    type(QKeySequence(Qt::Key_Delete));
    EXPECT_FALSE(floating());
    EXPECT_FALSE(painted(3, 2));
    type(QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_TRUE(floating());
    type(QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(painted(3, 2));

    type(QKeySequence(Qt::CTRL | Qt::Key_A));
    type(QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_FALSE(floating());
    EXPECT_FALSE(painted(3, 2));
    // Undo takes back the cut, then the paste.
    type(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(painted(3, 2));
}

TEST_F(KeysTest, EscapeDropsAPendingText) {
    button("B1")->click();
    mouse(QEvent::MouseButtonPress, {5, 5});
    mouse(QEvent::MouseButtonRelease, {5, 5});
    ASSERT_TRUE(frame->editor().textActive);
    // Focus goes back to the view, so this Escape is handled there and not by the text window,
    // which is tried separately below.
    focusView(doc);
    type(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(frame->editor().textActive);
    EXPECT_FALSE(frame->textInputForm().isVisible());

    // Typed in the text window itself, too.
    mouse(QEvent::MouseButtonPress, {5, 5});
    mouse(QEvent::MouseButtonRelease, {5, 5});
    ASSERT_TRUE(frame->editor().textActive);
    // Sent straight to the edit field, whatever has the focus.
    QTest::keyClick(frame->textInputForm().edit(), Qt::Key_Escape);
    EXPECT_FALSE(frame->editor().textActive);
    EXPECT_FALSE(frame->textInputForm().isVisible());
}

struct ToolKey {
    Qt::Key key;
    const char* button;
    canvas::ToolId tool;
    const char* tooltip;
    const char* statusTip;  // the hint itself, as the status bar shows it
};

// The order matters: the pencil comes last, so it is the current tool when the loop ends and the
// icon test can then show that H changes nothing.
const ToolKey kToolKeys[] = {
    {Qt::Key_S, "B0", canvas::ToolId::Select, "Select tool (S)", "Select tool"},
    {Qt::Key_T, "B1", canvas::ToolId::Text, "Text tool (T)", "Text tool"},
    {Qt::Key_L, "B2", canvas::ToolId::Line, "Line (L)", "Line"},
    {Qt::Key_K, "B5", canvas::ToolId::ColourPicker, "Color picker (K)", "Color picker"},
    {Qt::Key_H, "B6", canvas::ToolId::HotSpot, "Hot spot (H)", "Hot spot"},
    {Qt::Key_P, "B3", canvas::ToolId::Pencil, "Pencil (P)", "Pencil"},
};

// The key shows in the tooltip only; the status bar shows the hint as it is.
TEST_F(KeysTest, OneLetterPicksEachToolAndItsTooltipSaysSo) {
    for (const ToolKey& c : kToolKeys) {
        // The open document is an icon, so the hot spot key is checked apart, after the loop.
        if (c.tool == canvas::ToolId::HotSpot)
            continue;
        type(QKeySequence(c.key));
        EXPECT_EQ(frame->editor().tool, c.tool) << c.tooltip;
        EXPECT_TRUE(button(c.button)->isChecked()) << c.tooltip;
        EXPECT_EQ(button(c.button)->toolTip(), c.tooltip);
        EXPECT_EQ(button(c.button)->statusTip(), c.statusTip);
        // The text tool can draw the focus away from the view, and the next letter must reach the
        // view to pick a tool.
        if (c.tool == canvas::ToolId::Text)
            focusView(doc);
    }
    EXPECT_EQ(button("B4")->statusTip(), "Filler");
    EXPECT_FALSE(button("B4")->isEnabled());
    // An icon has no hot spot: H leaves the pencil.
    type(QKeySequence(Qt::Key_H));
    EXPECT_EQ(frame->editor().tool, canvas::ToolId::Pencil);
}

// The tool bar is live with no document open, so its keys are too, the hot spot's as well.
TEST_F(KeysTest, ToolKeysPickTheirToolsWithNoDocumentOpen) {
    // No answer is scripted, as an untouched document is expected to close without a question.
    type(QKeySequence(Qt::CTRL | Qt::Key_W));
    ASSERT_EQ(documentCount(), 0);
    for (const ToolKey& c : kToolKeys) {
        type(QKeySequence(c.key));
        EXPECT_EQ(frame->editor().tool, c.tool) << c.tooltip;
        EXPECT_TRUE(button(c.button)->isChecked()) << c.tooltip;
    }
}

TEST_F(KeysTest, TheFileKeysReachTheirCommands) {
    // The stroke leaves an unsaved change, without which the cleared flag below would prove
    // nothing about Ctrl+S.
    stroke(1);
    type(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_FALSE(doc->session().modified());
    EXPECT_TRUE(std::filesystem::exists(home("k.ico")));

    // An empty answer cancels the dialog; the recorded question is enough to show that the key
    // reached its command.
    ui.answerSave(std::nullopt);
    type(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(ui.lastQuestion().title, "Save this ICON as");

    ui.answerOpen(std::nullopt);
    type(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(ui.lastQuestion().type, platform::Question::Type::OpenFile);

    ui.answerForm([](QDialog&) { return int(QDialog::Rejected); });
    type(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(documentCount(), 1);

    // Close and exit come last because they take away the document and the frame that the earlier
    // keys need.
    type(QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(documentCount(), 0);

    type(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(KeysTest, KeysActOnADocumentWindowJustActivated) {
    // The stroke belongs to the first document, and opening the second moves the activity away
    // from it. After switching back, Ctrl+Z must undo in the first; a redo available in the second
    // would mean the key went to the wrong window.
    stroke(4);
    ui::TChildForm* second = newDocument(0, 0, home("k2.ico"));
    ASSERT_NE(second, doc);
    frame->documents().activate(doc);
    settle();
    ASSERT_EQ(active(), doc);
    type(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_FALSE(painted(3, 4));
    EXPECT_FALSE(second->session().history().canRedo());
}

TEST_F(KeysTest, TheMenusShowTheKeys) {
    for (CommandId id :
         {CommandId::New, CommandId::Open, CommandId::Save, CommandId::SaveAs, CommandId::Close,
          CommandId::Exit, CommandId::Undo, CommandId::Redo, CommandId::Cut, CommandId::Copy,
          CommandId::Paste, CommandId::Delete, CommandId::SelectAll})
        EXPECT_FALSE(frame->commands().action(id)->shortcut().isEmpty()) << int(id);
    // shortcut() gives just the first key of an action, so the second redo key has to be looked
    // for in the whole list.
    EXPECT_TRUE(frame->commands()
                    .action(CommandId::Redo)
                    ->shortcuts()
                    .contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
}

}  // namespace
}  // namespace kelvo::testing
