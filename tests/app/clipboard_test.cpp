/*
 * Checks what travels over the clipboard between document windows and other programs. A test
 * either floats a small selection and copies it, or puts a picture straight into the in-memory
 * clipboard, then triggers the menu command and looks at the floating selection, the tool and the
 * messages that result. Answers to message boxes are queued before the command that raises them,
 * and the recorded questions are read afterwards.
 */
#include <QAction>
#include <QMenu>

#include "document/ui/clipboard_commands.h"
#include "frame_fixture.h"

namespace kelvo::testing {
namespace {

using platform::Button;
using platform::MessageKind;

// Red sits in the lowest byte, so red is 0x0000FF and not 0xFF0000.
constexpr raster::Colour kRed = 0x0000FF;
// Compared as a whole, so the wording and the order of "\n\r" must stay exactly as the program
// shows them.
constexpr const char* kPaletteWarning =
    "Palette of picture in clipboard and current image are not match.\n\rPasted color may "
    "not be painted correctly.";

// Copy, Cut and Paste through the Edit menu of real document windows.
class ClipboardTest : public FrameTest {
  protected:
    ui::TChildForm* first = nullptr;

    // Every test begins with one open document, whose two questions are already in the log.
    void SetUp() override {
        start();
        first = newDocument(0, 1, home("a.ico"));
    }
    // The window must be the active one, which the Edit menu's commands act on.
    void trigger(ui::TChildForm* window, const char* caption) {
        // A failed ASSERT here leaves only this helper, not the calling test. Captions are matched
        // with their ampersand, so callers pass "Cu&t" and not "Cut".
        ASSERT_EQ(window, active());
        for (QAction* action : frame->menus().editMenu()->actions())
            if (action->text() == caption)
                action->trigger();
    }
    // A 2 x 2 selection floating at (3, 4): red on the left, transparent on the right.
    void floatRedHalf(ui::TChildForm* window) {
        const document::Document& d = window->document();
        selection::FloatingSelection s;
        // The colours take the depth and palette of the window's own document, so a paste back
        // into that document matches it, while one into a document of another depth does not.
        s.colour = raster::Bitmap(2, 2, d.format.bitCount,
                                  document::paletteColours(d.palette, d.format.bitCount));
        // In the one-bit mask white means transparent and black opaque. Only column 1 is set to
        // white below; column 0 keeps the black of a new mask.
        s.mask = raster::Bitmap(2, 2, 1);
        for (int y = 0; y < 2; ++y) {
            s.colour.setPixel(0, y, kRed);
            s.mask.setPixel(1, y, raster::kWhite);
        }
        s.selX = 3;
        s.selY = 4;
        window->selectionController().floatSelection(s, "selection");
        // The selection was floated through the controller and not with the mouse, so the state of
        // the menus and buttons is brought up to date by hand.
        frame->UpdateMenuItems();
    }
    static bool transparentAt(ui::TChildForm* w, int x, int y) {
        return w->document().picMask.pixel({x, y}) == raster::kWhite;
    }
};

TEST_F(ClipboardTest, CopyThenPasteCommitsTheSelectionAndFloatsTheCopyWithItsMask) {
    floatRedHalf(first);
    EXPECT_TRUE(button("BCopy")->isEnabled());
    trigger(first, "&Copy");
    EXPECT_TRUE(ui.clipboard().hasBitmap());
    EXPECT_TRUE(button("BPaste")->isEnabled());
    EXPECT_TRUE(first->selectionController().floats());

    button("BPaste")->click();
    // The old selection lay at (3, 4), so its opaque red column lands on x = 3 and its transparent
    // column on x = 3 + 1 = 4, where the image must stay transparent.
    EXPECT_EQ(first->document().picToUse.pixel({3, 4}), kRed);
    EXPECT_FALSE(transparentAt(first, 3, 4));
    EXPECT_TRUE(transparentAt(first, 4, 4));
    const selection::FloatingSelection& pasted = first->selection().floating;
    // The pasted copy floats at the top left corner, not where the original was.
    EXPECT_EQ(pasted.selX, 0);
    EXPECT_EQ(pasted.selY, 0);
    EXPECT_EQ(pasted.mask.pixel(1, 0), raster::kWhite);
    EXPECT_EQ(pasted.mask.pixel(0, 0), raster::kBlack);
    EXPECT_TRUE(first->selectionController().floats());
    EXPECT_TRUE(first->session().modified());
    EXPECT_EQ(frame->editor().tool, canvas::ToolId::Select);
    EXPECT_TRUE(button("B0")->isChecked());
    EXPECT_EQ(ui.questions().size(), 2u);  // the New dialog and its name, nothing more
}

TEST_F(ClipboardTest, PastingIntoAnotherDepthWarnsButKeepsTheMask) {
    floatRedHalf(first);
    trigger(first, "&Copy");
    // The second argument 0 gives 16 colours, while the first document was made with 1 and has
    // another depth.
    ui::TChildForm* second = newDocument(0, 0, home("b.ico"));
    ui.answerMessage(Button::Ok);
    trigger(second, "&Paste");
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Warning);
    EXPECT_EQ(ui.lastQuestion().text, kPaletteWarning);
    ASSERT_TRUE(second->selectionController().floats());
    EXPECT_EQ(second->selection().floating.mask.pixel(1, 1), raster::kWhite);
}

TEST_F(ClipboardTest, AnotherProgramsPicturePastesFullyOpaque) {
    raster::Bitmap picture(3, 2, 24);
    // White is also the mask's value for transparent, so a mask wrongly taken from the colours
    // would show up here.
    picture.fill(raster::kWhite);
    ui.memoryClipboard().setBitmap(picture);
    ui.answerMessage(Button::Ok);
    frame->UpdateMenuItems();
    trigger(first, "&Paste");
    EXPECT_EQ(ui.lastQuestion().text, kPaletteWarning);
    const selection::FloatingSelection& pasted = first->selection().floating;
    // The width is asserted first because the loop below reads the mask up to x = 2.
    ASSERT_EQ(pasted.mask.width(), 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(pasted.mask.pixel(x, y), raster::kBlack);
}

TEST_F(ClipboardTest, PasteFollowsAPictureThatAnotherProgramPutsThere) {
    ui.memoryClipboard().clear();
    EXPECT_FALSE(button("BPaste")->isEnabled());
    // No UpdateMenuItems call comes between the change and the check: the button has to follow the
    // clipboard by itself.
    ui.memoryClipboard().setBitmap(raster::Bitmap(8, 8, 24));
    EXPECT_TRUE(button("BPaste")->isEnabled());
    EXPECT_TRUE(frame->commands().action(ui::CommandId::Paste)->isEnabled());
    ui.memoryClipboard().clear();
    EXPECT_FALSE(button("BPaste")->isEnabled());
}

TEST_F(ClipboardTest, PicturesOverAHundredPixelsAreRefused) {
    const struct {
        int width, height;
        bool floats;
    } cases[] = {{100, 100, true}, {101, 1, false}, {1, 101, false}};
    // The limit holds for each side and not for the area: 100 x 100 floats, yet 101 x 1 is
    // refused.
    for (const auto& c : cases) {
        // Leaves the Select tool, so the check below shows that Paste itself switches back to it,
        // even when it refuses the picture.
        button("B3")->click();
        raster::Bitmap picture(c.width, c.height, 8,
                               document::paletteColours(first->document().palette, 8));
        ui.memoryClipboard().setBitmap(picture);
        frame->UpdateMenuItems();
        if (!c.floats)
            ui.answerMessage(Button::Ok);
        // Empties the log so that the counts below cover this paste alone.
        ui.clearQuestions();
        trigger(first, "&Paste");
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(first->selectionController().floats(), c.floats);
        EXPECT_EQ(frame->editor().tool, canvas::ToolId::Select);
        if (c.floats) {
            EXPECT_TRUE(ui.questions().empty());  // same depth and palette: no warning
        } else {
            ASSERT_EQ(ui.questions().size(), 1u);
            EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
            EXPECT_EQ(ui.lastQuestion().text, "Picture in clipboard is too large");
        }
    }
}

TEST_F(ClipboardTest, APictureThatDoesNotDecodeIsNoPicture) {
    ui.memoryClipboard().offerDamaged();
    frame->UpdateMenuItems();
    ui.clearQuestions();
    ui.answerMessage(Button::Ok);
    // A QAction that has been disabled ignores trigger(), so the message below also proves that
    // Paste was enabled for a picture that cannot be decoded.
    trigger(first, "&Paste");
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, "The clipboard holds no picture.");
    EXPECT_FALSE(first->selectionController().floats());
    EXPECT_FALSE(first->session().modified());
}

TEST_F(ClipboardTest, CutLeavesTheSelectionOnTheClipboardAndDropsIt) {
    floatRedHalf(first);
    trigger(first, "Cu&t");
    EXPECT_FALSE(first->selectionController().floats());
    EXPECT_TRUE(ui.clipboard().hasBitmap());
    EXPECT_EQ(ui.memoryClipboard().content()->width(), 2);
    // A committed selection would have put opaque red at (3, 4), as in the paste test; a
    // transparent pixel shows that Cut dropped it instead.
    EXPECT_TRUE(transparentAt(first, 3, 4));
}

}  // namespace
}  // namespace kelvo::testing
