/*
 * Drives undo and redo through the real widgets: helpers send mouse events and trigger menu
 * actions, and tests compare snapshots of the document, its window and its temporary files. Every
 * test begins with open(), which leaves a saved cursor with one stroke still in the history, so a
 * test's own edits lie above one older step. The parameterised test puts each kind of edit through
 * the same undo and redo rounds. The others cover floating selections, saves between steps,
 * interrupted strokes, and the names shown in menus and captions.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <fstream>
#include <functional>

#include "app/frame_menus.h"
#include "canvas/ui/text_input_form.h"
#include "canvas/ui/view_widget.h"
#include "frame_fixture.h"
#include "raster/bmp_codec.h"
#include "selection/ui/selection_image.h"

namespace kelvo::testing {
namespace {

using platform::Button;

constexpr raster::Colour kRed = 0x0000FF;

// A file that cannot be opened gives an empty vector rather than an error, so two missing files
// compare as equal.
std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a user and the disk can see of a document after each step.
struct Seen {
    // The images are held by value, so a snapshot does not change when the document is edited
    // later.
    raster::Bitmap colour;
    raster::Bitmap mask;
    int hotSpotX = 0;
    int hotSpotY = 0;
    int detail = 0;
    bool modified = false;
    QString caption;
    QSize windowSize;
    // Contents of the document's temporary files, read back from disk. They show whether an undo
    // reached the files as well as the image in memory.
    std::vector<std::uint8_t> tempBody;
    std::vector<std::uint8_t> tempMask;
    std::vector<std::uint8_t> tempPalette;
    // Compares every field, so a field added here takes part in all the before and after checks at
    // once.
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Found by GoogleTest when a comparison fails. It prints only the short fields, so two snapshots
// that differ in their bitmaps, window size or temporary files can print the same text.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "detail " << s.detail << ", hot spot (" << s.hotSpotX << ", " << s.hotSpotY
        << "), modified " << s.modified << ", caption \"" << s.caption.toStdString() << "\"";
}

// A user editing a 32 x 32 16-colour cursor (zoom 10) with the mouse and the menus, through
// the real widgets. The cursor starts saved with a stroke on it.
class UndoTest : public FrameTest {
  public:
    // Null until open() has run; the helpers below use it without a check.
    ui::TChildForm* doc = nullptr;

    // Saving after the stroke makes the document unmodified while the stroke can still be undone.
    // Tests rely on both, and also on B3 staying the chosen tool.
    void open() {
        start();
        doc = newDocument(1, 0, home("u.cur"));
        pickTool("B3");
        stroke({1, 1}, {6, 1});
        run(ui::CommandId::Save);
    }

    // Gathers the state from three places: the document, the session and window around it, and the
    // files on disk.
    Seen seen() const {
        const document::Document& d = doc->document();
        return {d.picToUse.bitmap(),
                d.picMask.bitmap(),
                d.hotSpotX,
                d.hotSpotY,
                d.format.detail,
                doc->session().modified(),
                doc->windowTitle(),
                doc->size(),
                readBytes(d.temp.body),
                readBytes(d.temp.mask),
                readBytes(d.temp.palette)};
    }

    void pickTool(const char* name) { button(name)->click(); }
    // Fails on a disabled action instead of triggering it. The assertion returns from this helper
    // only, so the calling test carries on after the failure.
    void run(ui::CommandId id) {
        QAction* action = frame->commands().action(id);
        ASSERT_TRUE(action->isEnabled()) << int(id);
        action->trigger();
    }
    void mouse(QWidget* target, QEvent::Type type, QPoint at) {
        // Qt reports the buttons still down after the event, so a release carries none while a
        // press or a move carries the left one.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        // Delivery is synchronous: the widget has handled the event by the time this returns, so
        // tests can look at the result at once.
        QApplication::sendEvent(target, &event);
    }
    // Maps a cell to the middle of its 10 x 10 pixel square at zoom 10, for example cell (6, 1) to
    // pixel (65, 15).
    static QPoint centre(raster::Point cell) { return {cell.x * 10 + 5, cell.y * 10 + 5}; }
    // Sends a single move straight to the last cell, with none in between. With equal ends it
    // serves as a click on that cell.
    void stroke(raster::Point from, raster::Point to) {
        mouse(doc->viewWidget(), QEvent::MouseButtonPress, centre(from));
        mouse(doc->viewWidget(), QEvent::MouseMove, centre(to));
        mouse(doc->viewWidget(), QEvent::MouseButtonRelease, centre(to));
    }
    // Lifts the block between two cells with the select tool.
    void lift(raster::Point from, raster::Point to) {
        pickTool("B0");
        stroke(from, to);
    }
    // Drags the floating selection by whole cells.
    void dragSelection(int cellsRight, int cellsDown) {
        QWidget* image = doc->selectionController().image();
        // A point in the selection image's own coordinates. Move and release are offsets from it
        // in whole cells, so dragSelection(5, 7) goes from (5, 5) to (55, 75).
        const QPoint at(5, 5);
        mouse(image, QEvent::MouseButtonPress, at);
        mouse(image, QEvent::MouseMove, at + QPoint(cellsRight * 10, cellsDown * 10));
        mouse(image, QEvent::MouseButtonRelease, at + QPoint(cellsRight * 10, cellsDown * 10));
    }
    // Writes a square test picture and returns its path. Pixel indices run from 0 to 4, as (3, 4)
    // gives 7 % 5 = 2, so bits must be at least 3 for the palette to hold them all.
    std::string writeBitmap(const std::string& name, int size, int bits) {
        std::vector<raster::Colour> palette;
        // Fills all 2^bits entries with distinct colours; entry 10 becomes rgb(10, 90, 245). Up to
        // 8 bits, i stays within a byte.
        for (int i = 0; i < (1 << bits); ++i)
            palette.push_back(raster::rgb(std::uint8_t(i), 90, std::uint8_t(255 - i)));
        raster::Bitmap picture(size, size, bits, palette);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) picture.setIndex(x, y, std::uint8_t((x + y) % 5));
        const std::vector<std::uint8_t> bytes = raster::encodeBmp(picture);
        // The stream is a temporary, so the file is flushed and closed before the path is handed
        // back.
        std::ofstream(home(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return home(name);
    }
    // The file is written and both answers are queued before Import runs, since the command takes
    // them while it is running.
    void importBitmap(int size, int bits) {
        ui.answerOpen(writeBitmap("in.bmp", size, bits));
        ui.answerMessage(Button::Yes);
        run(ui::CommandId::Import);
    }
    // Clicks the cell, fills in the text, clicks the same cell again and then confirms. Emitting
    // returnPressed directly stands in for the Enter key, so the form needs no keyboard focus.
    void stampText(raster::Point at) {
        pickTool("B1");
        stroke(at, at);
        frame->textInputForm().edit()->setText("Hi");
        stroke(at, at);
        emit frame->textInputForm().edit()->returnPressed();
    }
    // Puts a solid red square of the given size on the in-memory clipboard, using the document's
    // own 16-colour palette. The block still floats afterwards; committing it is up to the caller.
    void paste(int size) {
        const document::Document& d = doc->document();
        raster::Bitmap picture(size, size, 4, document::paletteColours(d.palette, 4));
        picture.fill(kRed);
        ui.memoryClipboard().setBitmap(picture);
        // Brings the menu state up to date with the new clipboard content, because run() refuses a
        // disabled Paste.
        frame->UpdateMenuItems();
        run(ui::CommandId::Paste);
    }
};

// One row of the parameterised test: a name for reports and the edit, made through the fixture's
// helpers.
struct EditCase {
    const char* name;
    std::function<void(UndoTest&)> edit;
};

void PrintTo(const EditCase& edit, std::ostream* os) {
    *os << edit.name;
}

class EachEdit : public UndoTest, public ::testing::WithParamInterface<EditCase> {};

// Takes one snapshot on each side of the edit and expects undo and redo to switch between exactly
// these two. One undo must bring back the start, so whatever an edit does has to end up as a
// single step.
TEST_P(EachEdit, IsUndoneAndRedoneWithEverythingFollowing) {
    open();
    const Seen before = seen();
    ASSERT_FALSE(before.modified);
    ASSERT_EQ(before.caption, "Cursor : u.cur");
    GetParam().edit(*this);
    const Seen after = seen();
    // Guards against an edit that misses its target, which would make the comparisons below pass
    // without testing anything. A change to hotSpotY alone would not count.
    ASSERT_NE(after.colour == before.colour && after.mask == before.mask &&
                  after.hotSpotX == before.hotSpotX && after.detail == before.detail,
              true)
        << "the edit changed nothing";
    EXPECT_TRUE(after.modified);
    EXPECT_EQ(after.caption, "Cursor : u.cur *");
    EXPECT_TRUE(button("BSave")->isEnabled());

    // The second round shows that a redone step can be undone again with the same result.
    for (int round = 0; round < 2; ++round) {
        doc->session().steps().undo();
        EXPECT_EQ(seen(), before);
        EXPECT_FALSE(button("BSave")->isEnabled());
        EXPECT_TRUE(doc->session().steps().canRedo());
        doc->session().steps().redo();
        EXPECT_EQ(seen(), after);
        EXPECT_TRUE(button("BSave")->isEnabled());
        EXPECT_FALSE(doc->session().steps().canRedo());
    }
}

// Edits that lift or paste a block combine several user actions, such as lift, drag and commit,
// yet have to count as one step. The import brings in a 48 x 48 picture with 256 colours, so
// undoing it must restore the format and window size too.
const EditCase kEdits[] = {
    {"PencilStroke",
     [](UndoTest& user) {
         // Picks no tool because open() left B3 chosen.
         user.stroke({3, 5}, {20, 9});
     }},
    {"Line",
     [](UndoTest& user) {
         user.pickTool("B2");
         user.stroke({0, 31}, {31, 12});
     }},
    {"HotSpot",
     [](UndoTest& user) {
         user.pickTool("B6");
         user.stroke({17, 4}, {17, 4});
     }},
    {"TextStampedByOk",
     [](UndoTest& user) {
         user.stampText({4, 10});
     }},
    {"SelectionMovedAndCommitted",
     [](UndoTest& user) {
         user.lift({0, 0}, {6, 2});
         user.dragSelection(5, 7);
         // Choosing another tool commits the floating block into the image.
         user.pickTool("B3");
     }},
    {"Delete",
     [](UndoTest& user) {
         user.lift({2, 0}, {4, 3});
         user.run(ui::CommandId::Delete);
     }},
    {"Cut",
     [](UndoTest& user) {
         user.lift({2, 0}, {4, 3});
         user.run(ui::CommandId::Cut);
     }},
    {"PasteCommitted",
     [](UndoTest& user) {
         user.paste(3);
         user.dragSelection(8, 8);
         user.pickTool("B3");
     }},
    {"ImportOfAnotherFormat", [](UndoTest& user) { user.importBitmap(48, 8); }},
};

// Uses the case name as the test name suffix, so names must be unique and made of characters
// GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Edits, EachEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(UndoTest, UndoWhileASelectionFloatsDropsItAndGivesBackTheImageBeforeTheLift) {
    open();
    const Seen before = seen();
    lift({0, 0}, {3, 1});
    dragSelection(4, 4);
    ASSERT_TRUE(doc->selectionController().floats());
    // The lift already counts as a step while the block floats, before anything is committed.
    EXPECT_TRUE(doc->session().steps().canUndo());
    EXPECT_FALSE(doc->session().steps().canRedo());
    doc->session().steps().undo();
    EXPECT_FALSE(doc->selectionController().floats());
    EXPECT_EQ(seen(), before);
    // The dropped selection leaves nothing to redo, unlike a committed edit.
    EXPECT_FALSE(doc->session().steps().canRedo());
    // The stroke made before the save is still there to undo.
    EXPECT_TRUE(doc->session().steps().canUndo());
    doc->session().steps().undo();
    // Cell (1, 1) is where the stroke made in open() began. With that stroke undone the image is
    // older than the saved file, so the document counts as modified.
    EXPECT_EQ(doc->document().picMask.pixel({1, 1}), raster::kWhite);
    EXPECT_TRUE(doc->session().modified());
}

TEST_F(UndoTest, ATextStampedWhileASelectionFloatsJoinsItsStep) {
    open();
    const Seen before = seen();
    pickTool("B1");
    stroke({4, 10}, {4, 10});
    frame->textInputForm().edit()->setText("Hi");
    stroke({4, 10}, {4, 10});
    paste(4);
    ASSERT_TRUE(doc->selectionController().floats());
    // The text is confirmed only now, with the pasted block already floating, so the two edits
    // overlap.
    emit frame->textInputForm().edit()->returnPressed();
    EXPECT_TRUE(doc->session().modified());
    doc->CommitSelection();
    // The pasted block is in the image, so closing must still ask.
    EXPECT_TRUE(doc->session().modified());
    // The 4 x 4 block covers this cell, so red here proves that the paste was stamped.
    EXPECT_EQ(doc->document().picToUse.pixel({1, 1}), kRed);
    doc->session().steps().undo();
    // One undo removes both the text and the block, which shows they were recorded as a single
    // step.
    EXPECT_EQ(seen(), before);
}

TEST_F(UndoTest, TheHistoryOutlivesASaveAndTheCloseQuestionFollowsIt) {
    open();
    stroke({0, 9}, {9, 9});
    run(ui::CommandId::Save);
    // The first undo returns to the image of the first save and the second to the one before any
    // stroke. Neither matches the file, which now holds both strokes, until two redos lead back
    // there.
    doc->session().steps().undo();
    doc->session().steps().undo();
    EXPECT_TRUE(doc->session().modified());
    EXPECT_EQ(doc->windowTitle(), "Cursor : u.cur *");
    doc->session().steps().redo();
    doc->session().steps().redo();
    EXPECT_FALSE(doc->session().modified());
    EXPECT_EQ(doc->windowTitle(), "Cursor : u.cur");
    // Back at the saved state, closing asks nothing.
    doc->parentWidget()->close();
    settle();
    EXPECT_EQ(documentCount(), 0);
    // Questions other than messages may have been recorded earlier, so the list need not be empty;
    // only a message at its end would mean that closing had asked.
    EXPECT_TRUE(ui.questions().empty() ||
                ui.lastQuestion().type != platform::Question::Type::Message);
}

// Ctrl+S with the button still held writes the stroke as far as it got.
TEST_F(UndoTest, ASaveInTheMiddleOfAStrokeCountsOnlyThatStateAsSaved) {
    open();
    QWidget* view = doc->viewWidget();
    // The press alone already marks cell (0, 12), and this is the state the save below writes.
    mouse(view, QEvent::MouseButtonPress, centre({0, 12}));
    run(ui::CommandId::Save);
    EXPECT_FALSE(doc->session().modified());
    mouse(view, QEvent::MouseMove, centre({8, 12}));
    mouse(view, QEvent::MouseButtonRelease, centre({8, 12}));
    EXPECT_TRUE(doc->session().modified());
    // Before the stroke the image is not what the file holds either.
    doc->session().steps().undo();
    // Undo takes back the whole stroke, including the cell drawn before the save. The file still
    // holds that cell, so the document stays modified.
    EXPECT_EQ(doc->document().picMask.pixel({0, 12}), raster::kWhite);
    EXPECT_TRUE(doc->session().modified());
    EXPECT_EQ(doc->windowTitle(), "Cursor : u.cur *");
}

// The release went to another document window, made active while the button was held.
TEST_F(UndoTest, AStrokeWhoseReleaseWentElsewhereIsUndoneAsItsOwnStep) {
    open();
    const Seen saved = seen();
    mouse(doc->viewWidget(), QEvent::MouseButtonPress, centre({0, 12}));
    ui::TChildForm* other = newDocument(0, 0, home("v.ico"));
    // The first document never receives its release, so its stroke has to be closed off some other
    // way to become a step.
    mouse(other->viewWidget(), QEvent::MouseButtonRelease, centre({3, 3}));
    frame->documents().activate(doc);
    EXPECT_TRUE(doc->session().modified());
    run(ui::CommandId::Undo);
    // A single Undo gives back the saved state, so the unfinished stroke did not merge with the
    // one made in open().
    EXPECT_EQ(seen(), saved);
}

TEST_F(UndoTest, ExportAndSaveAfterAnUndoneImportSeeTheImageAsItWas) {
    open();
    // Copied before the import, as the document's own bitmap is about to be replaced.
    const raster::Bitmap before = doc->document().picToUse.bitmap();
    importBitmap(48, 8);
    doc->session().steps().undo();
    ui.answerSave(home("out.bmp"));
    run(ui::CommandId::Export);
    // Reads the exported file back from disk, so 4 bits here shows that the export used the
    // restored image and not the 8-bit import.
    const raster::Bitmap exported = raster::decodeBmp(readBytes(home("out.bmp")));
    EXPECT_EQ(exported.bitCount(), 4);
    EXPECT_EQ(exported, before);

    stroke({30, 30}, {31, 31});
    run(ui::CommandId::Save);
    ASSERT_EQ(frame->documents().count(), 1);
    // Copied out because the document is closed next and then read again from its file.
    const raster::Bitmap saved = doc->document().picToUse.bitmap();
    doc->parentWidget()->close();
    settle();
    ui::TChildForm* reopened = openDocument(home("u.cur"));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->document().format.detail, 0);
    EXPECT_EQ(reopened->document().picToUse.bitmap(), saved);
}

// The menu items and their hints say what Undo and Redo would take.
TEST_F(UndoTest, TheUndoAndRedoItemsAndHintsNameTheStep) {
    open();
    QAction* undo = frame->commands().action(ui::CommandId::Undo);
    QAction* redo = frame->commands().action(ui::CommandId::Redo);
    EXPECT_EQ(undo->statusTip(), "Undo pencil stroke");
    EXPECT_EQ(undo->text(), "&Undo pencil stroke");
    EXPECT_EQ(redo->statusTip(), "Redo the change last undone");
    EXPECT_EQ(redo->text(), "&Redo");
    lift({0, 0}, {2, 2});
    EXPECT_EQ(undo->statusTip(), "Undo selection");
    // Deleting the lifted block renames its step instead of adding one, so the single Undo below
    // leads straight back to the pencil stroke.
    run(ui::CommandId::Delete);
    EXPECT_EQ(undo->statusTip(), "Undo delete");
    run(ui::CommandId::Undo);
    EXPECT_EQ(redo->statusTip(), "Redo delete");
    EXPECT_EQ(redo->text(), "&Redo delete");
    EXPECT_EQ(undo->statusTip(), "Undo pencil stroke");
    run(ui::CommandId::Undo);
    // The stroke from open() was the last step. With nothing left to name, the item falls back to
    // its general text and is disabled.
    EXPECT_EQ(undo->statusTip(), "Undo the last change");
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_FALSE(undo->isEnabled());
}

// A selection still floating when the select tool's drag goes on is dropped, not stamped:
// Undo calls that step a delete.
TEST_F(UndoTest, ASelectionDroppedByTheSelectToolsDragIsUndoneAsADelete) {
    open();
    const Seen saved = seen();
    pickTool("B0");
    QWidget* view = doc->viewWidget();
    mouse(view, QEvent::MouseButtonPress, centre({1, 1}));
    // Select All comes from the menu while the mouse button is still down, so a floating selection
    // appears in the middle of the drag.
    run(ui::CommandId::SelectAll);
    ASSERT_TRUE(doc->selectionController().floats());
    mouse(view, QEvent::MouseMove, centre({4, 4}));
    EXPECT_FALSE(doc->selectionController().floats());
    EXPECT_EQ(doc->session().steps().undoName(), "delete");
    mouse(view, QEvent::MouseButtonRelease, centre({4, 4}));
    // The first Undo takes back what the finished drag added on top. The delete is still the next
    // step, and the second Undo removes it.
    run(ui::CommandId::Undo);
    EXPECT_EQ(frame->commands().action(ui::CommandId::Undo)->text(), "&Undo delete");
    run(ui::CommandId::Undo);
    EXPECT_EQ(doc->document().picToUse.bitmap(), saved.colour);
    EXPECT_EQ(doc->document().picMask.bitmap(), saved.mask);
}

// The step keeps the name "paste" from the moment the block floats, through the drag and the
// commit, and on into redo.
TEST_F(UndoTest, APastedBlockIsUndoneAsAPasteWhereverItIsStamped) {
    open();
    QAction* undo = frame->commands().action(ui::CommandId::Undo);
    QAction* redo = frame->commands().action(ui::CommandId::Redo);
    paste(4);
    EXPECT_EQ(undo->statusTip(), "Undo paste");
    dragSelection(3, 5);
    doc->CommitSelection();
    EXPECT_EQ(undo->statusTip(), "Undo paste");
    run(ui::CommandId::Undo);
    EXPECT_EQ(redo->statusTip(), "Redo paste");
    // A block lifted after a paste is a selection again.
    lift({0, 0}, {2, 2});
    EXPECT_EQ(undo->statusTip(), "Undo selection");
}

// The caption marks a change as soon as the change shows, a floating block's too.
TEST_F(UndoTest, TheCaptionMarksALiftedOrPastedBlockWhileItFloats) {
    open();
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {{"lifted and dragged",
                  [&] {
                      lift({0, 0}, {3, 1}), dragSelection(4, 4);
                  }},
                 {"pasted", [&] { paste(4); }}};
    // The cases share one document and run in order. Each ends with a save, and the caption check
    // at the top of the next round relies on that having cleared the mark.
    for (const auto& c : cases) {
        ASSERT_EQ(doc->windowTitle().toStdString(), "Cursor : u.cur") << c.name;
        c.change();
        ASSERT_TRUE(doc->selectionController().floats()) << c.name;
        EXPECT_EQ(doc->windowTitle().toStdString(), "Cursor : u.cur *") << c.name;
        run(ui::CommandId::Save);
    }
}

TEST_F(UndoTest, TheWindowMenuShowsWhichDocumentsAreModified) {
    open();
    newDocument(0, 0, home("v.ico"));
    frame->documents().activate(doc);
    stroke({0, 20}, {5, 20});
    QMenu* windows = frame->menus().windowMenu();
    // Emits the signal Qt sends before a menu opens, so the entries are read as the user would
    // find them without showing the menu.
    emit windows->aboutToShow();
    QStringList captions;
    for (QAction* action : windows->actions()) captions.append(action->text());
    // The list is searched for whole strings, so the entry for v.ico matches only without a
    // trailing star. Both the marked and the unmarked document are therefore checked.
    EXPECT_TRUE(captions.contains("&1 Cursor : u.cur *")) << captions.join("|").toStdString();
    EXPECT_TRUE(captions.contains("&2 Icon : v.ico")) << captions.join("|").toStdString();
}

}  // namespace
}  // namespace kelvo::testing
