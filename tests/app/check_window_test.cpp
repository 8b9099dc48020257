/*
 * Opens sample icons and cursors in the editor's frame and tests the two windows that belong to a
 * document: the list of its findings, and the area where a cursor is tried as the real pointer.
 * One fixture writes and opens a sample, triggers commands and sends mouse events to the view; a
 * second builds on it with a cursor and its Try cursor window already open. The report is read
 * after the Check command has run. Choosing a row lifts the finding's pixels into a floating
 * selection, and the tests follow those pixels through commit, move, delete and undo to tell
 * looking from editing.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "app/cli/command_line.h"
#include "app/command_table.h"
#include "app/commands.h"
#include "app/frame_menus.h"
#include "canvas/ui/text_input_form.h"
#include "canvas/ui/try_cursor_area.h"
#include "canvas/ui/try_cursor_window.h"
#include "canvas/ui/view_widget.h"
#include "colours/background_colours.h"
#include "document/ui/check_report_window.h"
#include "frame_fixture.h"
#include "icon_samples.h"
#include "widgets/tool_window_place.h"

namespace kelvo::testing {
namespace {

using platform::Button;
using test_support::CheckCase;

class CheckWindowTest : public FrameTest {
  protected:
    // Unlike the folder helper of the command-line tests, this creates a file even for empty
    // bytes, so a test that needs a missing file must not call it.
    std::string write(const std::string& name, const test_support::Bytes& bytes) {
        const std::string path = home(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    // Starts the frame itself, so a test calls this instead of start(). Opening can fail, and the
    // sample tests check the result for null before they use it.
    ui::TChildForm* openCase(const CheckCase& c) {
        start();
        const std::string path = write(c.fileName, c.bytes);
        return openDocument(path);
    }
    // Triggers the same action that the menus hold, so the command runs as a menu choice would.
    void run(ui::CommandId id) { frame->commands().action(id)->trigger(); }
    static void send(QWidget* target, QEvent::Type type, QPoint at) {
        // The last but one argument is the set of buttons held after the event: the left one for a
        // press or a move, none once it is released.
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers the event before it returns, so a test can look at the outcome on the
        // next line.
        QApplication::sendEvent(target, &event);
    }
    // A press on one cell of the view, moved to another and released there.
    static void dragCells(ui::TChildForm* doc, QPoint from, QPoint to) {
        // The zoom is the size of a cell in view pixels, and half of it aims at the cell's middle.
        // At zoom 8, cell (6, 6) is hit at 6 * 8 + 4 = 52 both ways.
        const int zoom = doc->document().format.zoom;
        const QPoint half(zoom / 2, zoom / 2);
        send(doc->viewWidget(), QEvent::MouseButtonPress, from * zoom + half);
        send(doc->viewWidget(), QEvent::MouseMove, to * zoom + half);
        send(doc->viewWidget(), QEvent::MouseButtonRelease, to * zoom + half);
    }
    static std::vector<std::string> listedCodes(const ui::CheckReportWindow& report) {
        std::vector<std::string> codes;
        for (int row = 0; row < report.findingList()->count(); ++row) {
            // Rows without a code are passed over. The row that says there are no findings is one,
            // so a clean image gives an empty list of codes although the list widget has a row.
            const QVariant code = report.findingList()->item(row)->data(Qt::UserRole);
            if (code.isValid())
                codes.push_back(code.toString().toStdString());
        }
        return codes;
    }
};

// The rectangle around the pixels inside a 32- or 48-pixel image.
raster::Rect around(const std::vector<std::pair<int, int>>& pixels) {
    // Grows by one 1x1 square per pixel: (4, 4) and (19, 19) give a box at (4, 4) that is 16 wide
    // and 16 high.
    raster::Rect box;
    for (const auto& [x, y] : pixels) box = box.united(raster::Rect::sized(x, y, 1, 1));
    return box;
}

// The parameter interface is added here and not in CheckWindowTest, because GoogleTest does not
// allow plain TEST_F tests on a parameterised fixture.
class WindowCheckCases : public CheckWindowTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(WindowCheckCases, TheReportListsTheFindingsAndSelectsTheFirstOnesPixels) {
    const CheckCase& c = GetParam();
    ui::TChildForm* doc = openCase(c);
    ASSERT_NE(doc, nullptr);
    run(ui::CommandId::Check);
    const ui::CheckReportWindow* report = doc->sideWindows().checkReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(listedCodes(*report), c.codes);
    if (c.codes.empty()) {
        EXPECT_EQ(report->findingList()->item(0)->text(), "No findings.");
        return;
    }
    // Making the row current is what chooses the finding. One without pixels, such as a remark
    // about the whole image, must leave nothing floating.
    report->findingList()->setCurrentRow(0);
    EXPECT_EQ(doc->selectionController().floats(), !c.firstPixels.empty());
    if (c.firstPixels.empty())
        return;
    const selection::FloatingSelection& floating = doc->selection().floating;
    EXPECT_EQ(
        raster::Rect::sized(floating.selX, floating.selY, floating.width(), floating.height()),
        around(c.firstPixels));
    // The view shows the select tool's pointer and hint, as it does for a paste, and the
    // commands can take the pixels.
    EXPECT_EQ(frame->editor().tool, canvas::ToolId::Select);
    EXPECT_EQ(doc->viewWidget()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(doc->viewWidget()->statusTip(), "Draw rectangular selection.");
    EXPECT_TRUE(frame->commands().action(ui::CommandId::Copy)->isEnabled());
    // Lifting the pixels into the selection must not mark the document as changed.
    EXPECT_FALSE(doc->session().modified());
}

// Looking at the findings is no edit, also for the pixels a floating selection cannot hold.
TEST_P(WindowCheckCases, ChoosingEveryFindingLeavesTheImageAsItWas) {
    const CheckCase& c = GetParam();
    ui::TChildForm* doc = openCase(c);
    ASSERT_NE(doc, nullptr);
    // Both bitmaps are held by value from before the command, so the comparisons at the end notice
    // a change to either.
    const raster::Bitmap colour = doc->document().picToUse.bitmap();
    const raster::Bitmap mask = doc->document().picMask.bitmap();
    run(ui::CommandId::Check);
    QListWidget* list = doc->sideWindows().checkReport()->findingList();
    // Each step to another row has to put back the pixels that the former row lifted; one left out
    // would show in the comparison below.
    for (int row = 0; row < list->count(); ++row) list->setCurrentRow(row);
    // Run again while the last finding may still be floating: its pixels must count as being in
    // their place, so the codes stay the same.
    run(ui::CommandId::Check);
    EXPECT_EQ(listedCodes(*doc->sideWindows().checkReport()), c.codes);
    EXPECT_TRUE(doc->document().picToUse.bitmap() == colour);
    EXPECT_TRUE(doc->document().picMask.bitmap() == mask);
    EXPECT_FALSE(doc->session().modified());
    // An undo step that changes nothing would still be wrong here, as the user has edited nothing.
    EXPECT_FALSE(doc->session().steps().canUndo());
}

INSTANTIATE_TEST_SUITE_P(Files, WindowCheckCases, ::testing::ValuesIn(test_support::checkCases()),
                         [](const auto& p) { return p.param.name; });

class WindowUnreadableCases : public CheckWindowTest,
                              public ::testing::WithParamInterface<test_support::UnreadableCase> {};

TEST_P(WindowUnreadableCases, TheCommandLineGivesTheMessageTheWindowShows) {
    const test_support::UnreadableCase& c = GetParam();
    start();
    // A sample without bytes stands for a missing file, so only its path is made. Writing it would
    // leave an empty file, which is another case.
    const std::string path = c.bytes.empty() ? home(c.fileName) : write(c.fileName, c.bytes);
    openDocument(path, {Button::Ok});
    ASSERT_FALSE(ui.questions().empty());
    const std::string shown = ui.lastQuestion().text;

    std::ostringstream out;
    std::ostringstream err;
    app::runWithoutWindow(app::readCommandLine({"KelvoEdit", "--check", path}), disk, out, err);
    // Compares the whole error text: the path, the very message of the window and one line end.
    EXPECT_EQ(err.str(), path + ": " + shown + "\n");
}

INSTANTIATE_TEST_SUITE_P(Files, WindowUnreadableCases,
                         ::testing::ValuesIn(test_support::unreadableCases()),
                         [](const auto& p) { return p.param.name; });

TEST_F(CheckWindowTest, AnEditedImageIsCheckedAsItIsNowAndANewOneWithoutAFile) {
    ui::TChildForm* doc = openCase(test_support::checkCase("CleanCursor16"));
    // A white mask with black colour is how a transparent pixel is stored: the mask keeps the
    // screen and the colour adds nothing to it. Cell (10, 10) holds the sample's hot spot, so this
    // one change creates the finding.
    doc->document().picMask.setPixel({10, 10}, raster::kWhite);
    doc->document().picToUse.setPixel({10, 10}, raster::kBlack);
    touch(doc);
    run(ui::CommandId::Check);
    EXPECT_EQ(listedCodes(*doc->sideWindows().checkReport()),
              std::vector<std::string>{"hot-spot-on-transparent"});

    // The name new.cur was never written to disk. A check that read the file would report an
    // error, so the finding has to come from the image in memory.
    ui::TChildForm* fresh = newDocument(1, 2, home("new.cur"));
    run(ui::CommandId::Check);
    EXPECT_EQ(listedCodes(*fresh->sideWindows().checkReport()),
              std::vector<std::string>{"fully-transparent"});
    EXPECT_FALSE(fresh->sideWindows().checkReport()->report().error.has_value());
}

// Colour 3 at (7, 8) is the finding's one pixel.
TEST_F(CheckWindowTest, AFindingsPixelsDeletedOrMovedAreAnEdit) {
    ui::TChildForm* doc = openCase(test_support::checkCase("NonStandardColours"));
    const document::Document& image = doc->document();
    run(ui::CommandId::Check);
    QListWidget* list = doc->sideWindows().checkReport()->findingList();
    list->setCurrentRow(0);
    // Deleting a floating finding leaves transparent pixels behind, hence the white mask, and
    // counts as an edit that one undo takes back.
    doc->selectionController().remove("delete");
    EXPECT_EQ(image.picMask.bitmap().pixel(7, 8), raster::kWhite);
    EXPECT_TRUE(doc->session().modified());
    doc->session().steps().undo();
    // The rest of the test moves this pixel, so it stops here unless the undo has brought colour 3
    // back.
    ASSERT_EQ(image.picToUse.bitmap().index(7, 8), 3);

    // Chosen again with a click, though the list still shows it chosen.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    ASSERT_TRUE(doc->selectionController().floats());
    const int zoom = image.format.zoom;
    // The drag is given in view pixels: two cells at the current zoom, which takes the pixel from
    // x = 7 to x = 9.
    doc->selectionController().grasp({0, 0});
    doc->selectionController().drag({2 * zoom, 0});
    doc->selectionController().release();
    // No commit is called. Check runs while the moved pixel still belongs to the selection, and
    // afterwards the pixel is expected in the image itself.
    run(ui::CommandId::Check);
    EXPECT_EQ(image.picToUse.bitmap().index(9, 8), 3);
    EXPECT_TRUE(doc->session().modified());
    EXPECT_TRUE(doc->session().steps().canUndo());
}

// The button is still held on the view, or its release went elsewhere.
TEST_F(CheckWindowTest, AStrokeStillHeldWhenAFindingIsChosenStaysInTheImage) {
    ui::TChildForm* doc = openCase(test_support::checkCase("ScreenInvertingPixels"));
    const raster::Bitmap opened = doc->document().picMask.bitmap();
    button("B3")->click();
    const int zoom = doc->document().format.zoom;
    // Only the press is sent, so the stroke is still open when the finding is chosen.
    send(doc->viewWidget(), QEvent::MouseButtonPress, QPoint(10, 20) * zoom);
    const raster::Bitmap painted = doc->document().picMask.bitmap();
    // Without a painted pixel the later comparisons would hold for nothing, so the test first
    // makes sure that the press changed the mask.
    ASSERT_FALSE(painted == opened);
    run(ui::CommandId::Check);
    doc->sideWindows().checkReport()->findingList()->setCurrentRow(0);
    // Puts the finding's pixels back. They have to go over the painted image, not over the one
    // from before the stroke.
    doc->CommitSelection();
    EXPECT_TRUE(doc->document().picMask.bitmap() == painted);
    EXPECT_TRUE(doc->session().modified());
    // One undo must be enough to return to the opened image, so the unfinished stroke has to be a
    // single step and the chosen finding none.
    doc->session().steps().undo();
    EXPECT_TRUE(doc->document().picMask.bitmap() == opened);
    EXPECT_FALSE(doc->session().modified());
}

// Dragging a new rectangle drops the floating selection; a finding's goes back instead.
TEST_F(CheckWindowTest, ANewRectangleAfterChoosingAFindingKeepsItsPixels) {
    ui::TChildForm* doc = openCase(test_support::checkCase("ScreenInvertingPixels"));
    const raster::Bitmap colour = doc->document().picToUse.bitmap();
    run(ui::CommandId::Check);
    doc->sideWindows().checkReport()->findingList()->setCurrentRow(0);
    ASSERT_TRUE(doc->selectionController().floats());
    dragCells(doc, {6, 6}, {9, 9});
    // Cells 6 to 9, both included, are 4 wide, which shows that the new rectangle and not the
    // finding is now floating.
    ASSERT_EQ(doc->selection().floating.width(), 4);
    doc->CommitSelection();
    EXPECT_TRUE(doc->document().picToUse.bitmap() == colour);
    // The rectangle was dragged on the view, and every press there marks the document.
    EXPECT_TRUE(doc->session().modified());
}

TEST_F(CheckWindowTest, CheckIsInTheFileMenuAndTryCursorInTheEditMenuForCursorsOnly) {
    start();
    // The two actions are fetched once and read again after each new document, so their enabled
    // state has to follow the active document: Check works for both kinds, Try cursor only for a
    // cursor.
    QAction* check = frame->commands().action(ui::CommandId::Check);
    QAction* tryCursor = frame->commands().action(ui::CommandId::TryCursor);
    EXPECT_TRUE(frame->menus().documentFileMenu()->actions().contains(check));
    EXPECT_TRUE(frame->menus().editMenu()->actions().contains(tryCursor));
    EXPECT_EQ(tryCursor->text(), "Tr&y cursor");
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(tryCursor->isEnabled());
    newDocument(0, 0, home("i.ico"));
    EXPECT_TRUE(check->isEnabled());
    EXPECT_FALSE(tryCursor->isEnabled());
    newDocument(1, 0, home("c.cur"));
    EXPECT_TRUE(tryCursor->isEnabled());
}

// The anchor and the expected corner are given as if the screen began at x = 0; the test moves
// both by 1280. The top is the wanted height on the screen and is not moved.
struct PlaceCase {
    std::string name;
    QRect anchor;
    QSize size;
    int top;
    QPoint expected;
};

class PlaceCases : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceCases, AWindowOpensBesideItsDocumentAndOnTheScreen) {
    const PlaceCase& c = GetParam();
    // A screen that does not start at the origin shows that the placing uses the screen's own
    // edges and not zero.
    const QRect screen(1280, 24, 1024, 744);
    EXPECT_EQ(ui::placeBeside(c.anchor.translated(1280, 0), c.size, screen, c.top),
              c.expected + QPoint(1280, 0));
}

// The gap is 8. To the right: 0 + 330 + 8 = 338, and 338 + 520 fits into 1024. To the left: 600 -
// 8 - 520 = 72. With no room on either side the window ends at the right edge, 1024 - 520 = 504,
// and one wider than the screen starts at its left edge. The screen's bottom is 24 + 744 = 768, so
// a height of 300 may start at 468 at the lowest, and a top of 0 is lowered to 24.
INSTANTIATE_TEST_SUITE_P(
    Windows, PlaceCases,
    ::testing::Values(PlaceCase{"ToTheRight", {0, 50, 330, 350}, {520, 300}, 50, {338, 50}},
                      PlaceCase{"ToTheLeft", {600, 50, 330, 350}, {520, 300}, 50, {72, 50}},
                      PlaceCase{
                          "AgainstTheRightEdge", {200, 50, 600, 350}, {520, 300}, 50, {504, 50}},
                      PlaceCase{"WiderThanTheScreen", {0, 50, 330, 350}, {1100, 300}, 50, {0, 50}},
                      PlaceCase{"UpFromTheBottom", {0, 50, 330, 350}, {520, 300}, 600, {338, 468}},
                      PlaceCase{"DownFromTheTop", {0, 0, 330, 350}, {520, 300}, 0, {338, 24}}),
    [](const auto& p) { return p.param.name; });

TEST_F(CheckWindowTest, CheckAndTryCursorOpenBesideTheDocumentNotOverIt) {
    ui::TChildForm* doc = openCase(test_support::checkCase("CleanCursor16"));
    run(ui::CommandId::Check);
    run(ui::CommandId::TryCursor);
    const QWidget* sub = doc->parentWidget();
    // The side windows are measured in screen coordinates, so the document's rectangle is mapped
    // to them too. It is taken from the parent widget, which encloses the document.
    const QRect document(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    const QRect check = doc->sideWindows().checkReport()->frameGeometry();
    const QRect tried = doc->sideWindows().tryCursor()->frameGeometry();
    const QRect screen = doc->screen()->availableGeometry();
    EXPECT_FALSE(check.intersects(document));
    EXPECT_FALSE(tried.intersects(document));
    // Both windows open beside the same document, so the second also has to keep clear of the
    // first.
    EXPECT_FALSE(tried.intersects(check));
    EXPECT_TRUE(screen.contains(check));
    EXPECT_TRUE(screen.contains(tried));
}

// The Try cursor window over a 32x32 16-colour cursor: a red square from (4, 4) to (19, 19)
// with the hot spot at (10, 10).
class TryCursorTest : public CheckWindowTest {
  protected:
    // A failed ASSERT in SetUp keeps the test's body from running, so the tests use the window
    // without checking it for null.
    void SetUp() override {
        doc = openCase(test_support::checkCase("CleanCursor16"));
        ASSERT_EQ(doc->document().format.kind, document::Kind::Cursor);
        run(ui::CommandId::TryCursor);
        window = doc->sideWindows().tryCursor();
        ASSERT_NE(window, nullptr);
    }
    // Asks the area each time, so a test that has just edited the image sees the pointer as it is
    // now.
    QCursor pointer() const { return window->area()->cursor(); }
    // Converted to one fixed format, so that colours and alpha can be read the same way whatever
    // the pixmap uses inside.
    QImage pointerImage() const {
        return pointer().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // In a Qt bitmap the opaque pixels have the colour color1. Its index is looked up in the
    // colour table, because the table's order is not fixed.
    bool opaqueInMask(int x, int y) const {
        const QImage mask = pointer().pixmap().mask().toImage();
        return mask.pixelIndex(x, y) == mask.colorTable().indexOf(QColor(Qt::color1).rgb());
    }
    // Takes a cell in image pixels and presses and releases at its middle, so that the click
    // cannot fall on the border to a neighbour.
    void clickCell(int x, int y) {
        const int zoom = doc->document().format.zoom;
        const QPoint at(x * zoom + zoom / 2, y * zoom + zoom / 2);
        send(doc->viewWidget(), QEvent::MouseButtonPress, at);
        send(doc->viewWidget(), QEvent::MouseButtonRelease, at);
    }

    ui::TChildForm* doc = nullptr;
    ui::TryCursorWindow* window = nullptr;
};

TEST_F(TryCursorTest, ThePointerIsTheImageAtOneToOneWithItsMaskAndHotSpot) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Try cursor");
    EXPECT_EQ(pointer().shape(), Qt::BitmapCursor);
    EXPECT_EQ(pointer().hotSpot(), QPoint(10, 10));
    const QImage image = pointerImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Columns 4 and 19 are the first and last of the square, 3 and 20 the ones just outside, so a
    // shift by a single pixel is noticed on either side.
    EXPECT_EQ(image.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(19, 19), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(3, 4)), 0);
    EXPECT_EQ(qAlpha(image.pixel(20, 19)), 0);
    EXPECT_TRUE(opaqueInMask(4, 4));
    EXPECT_FALSE(opaqueInMask(3, 4));
}

TEST_F(CheckWindowTest, AHotSpotOutsideTheImageIsTriedAndSelectedAtItsNearestPixel) {
    test_support::IconSpec sample = test_support::squareSpec(2, 32, 4);
    sample.hotSpotX = 40;
    sample.hotSpotY = 3;
    start();
    ui::TChildForm* doc = openDocument(write("far.cur", test_support::iconFile(sample)));
    ASSERT_EQ(doc->document().hotSpotX, 40);
    run(ui::CommandId::TryCursor);
    // The x of 40 is brought down to 31, the last column of 32, and the y of 3 is kept. The
    // document itself still holds 40, as the check below needs.
    EXPECT_EQ(doc->sideWindows().tryCursor()->area()->cursor().hotSpot(), QPoint(31, 3));

    run(ui::CommandId::Check);
    ASSERT_EQ(listedCodes(*doc->sideWindows().checkReport()),
              std::vector<std::string>{"hot-spot-outside-shape"});
    doc->sideWindows().checkReport()->findingList()->setCurrentRow(0);
    ASSERT_TRUE(doc->selectionController().floats());
    const selection::FloatingSelection& floating = doc->selection().floating;
    EXPECT_EQ(
        raster::Rect::sized(floating.selX, floating.selY, floating.width(), floating.height()),
        raster::Rect::sized(31, 3, 1, 1));
    doc->CommitSelection();
    // Choosing the finding shows the nearest pixel but does not correct the hot spot, so the
    // document stays unmodified.
    EXPECT_FALSE(doc->session().modified());
}

TEST_F(TryCursorTest, ThePointerFollowsPaintAndTheHotSpotTool) {
    clickCell(0, 0);  // the pencil paints black
    // The cell was transparent before, so both the colour and the mask of the pointer have to be
    // renewed.
    EXPECT_EQ(pointerImage().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_TRUE(opaqueInMask(0, 0));
    button("B6")->click();
    clickCell(3, 25);
    EXPECT_EQ(pointer().hotSpot(), QPoint(3, 25));
}

TEST_F(TryCursorTest, AFloatingSelectionIsDrawnWhereItFloats) {
    // A finding made by hand, with two opposite corners only: the selection takes the box around
    // them, which is the whole red square.
    document::Finding square{document::FindingCode::NonStandardColours, "", {{4, 4}, {19, 19}}};
    doc->selectionController().selectFinding(square);
    ASSERT_TRUE(doc->selectionController().floats());
    const int zoom = doc->document().format.zoom;
    doc->selectionController().grasp({0, 0});
    // The drag is not released, so the pointer has to follow while the button is still down. Two
    // cells to the right, the square's left edge goes from 4 to 6 and its right edge from 19 to
    // 21.
    doc->selectionController().drag({2 * zoom, 0});
    EXPECT_EQ(doc->selection().floating.selX, 6);
    EXPECT_EQ(qAlpha(pointerImage().pixel(4, 4)), 0);
    EXPECT_EQ(pointerImage().pixel(21, 4), qRgb(255, 0, 0));
    doc->selectionController().remove("delete");
    // Pixel (10, 10) lies inside the square both before and after the move, so it is clear only if
    // the delete left neither copy behind.
    EXPECT_EQ(qAlpha(pointerImage().pixel(10, 10)), 0);
}

TEST_F(TryCursorTest, APendingTextIsPartOfThePointer) {
    button("B1")->click();
    clickCell(0, 0);
    frame->textInputForm().edit()->setText("W");
    ASSERT_TRUE(frame->editor().textActive);
    // The square starts at 4, so the corner from 0 to 3 is transparent without the text. Only some
    // ink is asked for, as the letter's shape depends on the font.
    int drawn = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) drawn += opaqueInMask(x, y) ? 1 : 0;
    EXPECT_GT(drawn, 0);
}

TEST_F(TryCursorTest, AClickIsMarkedWithACrossAndPrinted) {
    ui::TryCursorArea* area = window->area();
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(57, 41));
    EXPECT_EQ(area->marks(), std::vector<QPoint>{QPoint(57, 41)});
    EXPECT_EQ(window->clickLine()->text(), "Clicked at (57, 41)");
    // The arms of the cross are 4 pixels long: (53, 41) and (57, 45) are still black, (52, 41) is
    // background again, and so is (58, 42) beside the centre.
    const QImage shown = area->grab().toImage();
    EXPECT_EQ(shown.pixel(57, 41), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(53, 41), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(57, 45), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(58, 42), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(52, 41), qRgb(255, 255, 255));
}

TEST_F(TryCursorTest, TheBackgroundIsAnyOfTheEightColours) {
    window->findChild<QToolButton*>("Background4")->click();
    // These colour values hold blue in the high byte, so 0xFF0000 is drawn as qRgb(0, 0, 255).
    EXPECT_EQ(window->area()->background(), 0xFF0000u);
    QTest::mouseClick(window->area(), Qt::LeftButton, {}, QPoint(20, 20));
    const QImage shown = window->area()->grab().toImage();
    EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 0, 255));
    // The mark is black on a white area and has to turn white here to be seen on blue.
    EXPECT_EQ(shown.pixel(20, 20), qRgb(255, 255, 255));
}

TEST_F(TryCursorTest, EachOfTheEightBackgroundsFillsTheAreaAndTheMarksStayVisible) {
    // One click before the loop is enough: the mark has to stay when the background changes and be
    // drawn anew in a colour that differs from it.
    QTest::mouseClick(window->area(), Qt::LeftButton, {}, QPoint(20, 20));
    for (int item = 0; item < int(colours::kBackgroundColours.size()); ++item) {
        SCOPED_TRACE(colours::kBackgroundColours[std::size_t(item)].name);
        window->findChild<QToolButton*>(QString("Background%1").arg(item))->click();
        const raster::Colour c = colours::kBackgroundColours[std::size_t(item)].value;
        const QImage shown = window->area()->grab().toImage();
        // Pixel (1, 1) is well away from the mark at (20, 20), so it shows the plain background.
        EXPECT_EQ(shown.pixel(1, 1), qRgb(raster::redOf(c), raster::greenOf(c), raster::blueOf(c)));
        EXPECT_NE(shown.pixel(20, 20), shown.pixel(1, 1));
    }
}

// Each scale shows the one image a document has and says it is not the size asked for; an
// edit reaches the pointer at the scale chosen.
TEST_F(TryCursorTest, EveryScaleGetsTheOneImageAndSaysWhichSizeItIs) {
    // The size asked for is 32 times the scale: 32, 48 and 64. Only the first equals the image, so
    // the other two lines have to say that it is the nearest.
    const char* said[] = {
        "A screen at 100% asks for size 32 and gets the 32x32 image; its hot spot is at (10, 10).",
        "A screen at 150% asks for size 48 and gets the 32x32 image, the nearest size there is; "
        "its hot spot is at (10, 10).",
        "A screen at 200% asks for size 64 and gets the 32x32 image, the nearest size there is; "
        "its hot spot is at (10, 10)."};
    EXPECT_TRUE(window->findChild<QAbstractButton*>("Scale0")->isChecked());
    for (int item = 0; item < 3; ++item) {
        window->findChild<QAbstractButton*>(QString("Scale%1").arg(item))->click();
        EXPECT_EQ(window->sizeLine()->text().toStdString(), said[item]);
        EXPECT_EQ(pointerImage().size(), QSize(32, 32));
        EXPECT_EQ(pointer().hotSpot(), QPoint(10, 10));
    }
    // The loop ends at 200%. The edit must renew the pointer without falling back to the first
    // scale.
    button("B6")->click();
    clickCell(3, 25);
    EXPECT_EQ(pointer().hotSpot(), QPoint(3, 25));
    EXPECT_TRUE(window->findChild<QAbstractButton*>("Scale2")->isChecked());
    EXPECT_NE(window->sizeLine()->text().indexOf("200%"), -1);
}

// A square of `edge` pixels, opaque grey, with its hot spot at (edge / 4, edge / 2).
document::CursorImage sizedImage(int edge) {
    // The two parts of the hot spot differ, (12, 24) for an edge of 48, so a swap of x and y would
    // show.
    return {raster::RgbaImage(edge, edge, 0xFF808080), edge / 4, edge / 2};
}

// With several sizes each scale gets the one libXcursor loads: the nearest to 32 times the
// scale, the smaller of two as near. The picture shows it at 1:1 with marks at its hot spot.
TEST_F(CheckWindowTest, EachScaleGetsTheSizeADesktopLoads) {
    start();
    struct Case {
        std::vector<int> edges;
        int scale;
        int shown;
    };
    // Items 0, 1 and 2 ask for 32, 48 and 64. From {32, 64} a request for 48 is 16 away from both
    // and gets 32; from {24, 40} a request for 32 is 8 away from both and gets 24. The list {64,
    // 32, 48} is unsorted, so the order of the images must not matter.
    const Case cases[] = {
        {{64, 32, 48}, 0, 32}, {{64, 32, 48}, 1, 48}, {{64, 32, 48}, 2, 64}, {{32, 64}, 1, 32},
        {{24, 40}, 0, 24},     {{24, 40}, 2, 40},     {{48}, 0, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.edges) + " at item " + std::to_string(c.scale));
        std::vector<document::CursorImage> images;
        for (const int edge : c.edges) images.push_back(sizedImage(edge));
        // The window takes a function that supplies the images, so it can be tested without a
        // document. The function refers to the local vector, which is declared first and so
        // outlives the window.
        ui::TryCursorWindow window([&] { return images; });
        window.chooseScale(c.scale);
        const QCursor pointer = window.area()->cursor();
        EXPECT_EQ(pointer.pixmap().size(), QSize(c.shown, c.shown));
        EXPECT_EQ(pointer.hotSpot(), QPoint(c.shown / 4, c.shown / 2));
        EXPECT_NE(window.sizeLine()->text().indexOf(QString("gets the %1x%1 image").arg(c.shown)),
                  -1);

        const QImage picture = window.chosenPicture()->pixmap().toImage();
        // The margin is worked out from the picture's width, and the next line makes sure that it
        // is the same on each side before pixels are read through it.
        const int margin = (picture.width() - c.shown) / 2;
        ASSERT_EQ(picture.size(), QSize(c.shown + 2 * margin, c.shown + 2 * margin));
        const QRgb back = picture.pixel(0, 0);
        EXPECT_EQ(picture.pixel(margin, margin), qRgb(128, 128, 128));
        // The marks lie in the margin, one pixel in from the border: above the hot spot's column,
        // and left and right of its row. The column next to the mark is plain background.
        EXPECT_NE(picture.pixel(margin + c.shown / 4, 1), back);
        EXPECT_EQ(picture.pixel(margin + c.shown / 4 + 1, 1), back);
        EXPECT_NE(picture.pixel(1, margin + c.shown / 2), back);
        EXPECT_NE(picture.pixel(picture.width() - 2, margin + c.shown / 2), back);
    }
}

// It serves its frame as the Text window does: a tool window, kept above the frame.
TEST_F(TryCursorTest, IsAToolWindowOfTheFrame) {
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_EQ(window->parentWidget()->window(), frame.get());
}

// Escape and Ctrl+W close the window they are typed in, never the document behind it.
TEST_F(TryCursorTest, EscapeAndCtrlWCloseTheSideWindowsNotTheDocument) {
    run(ui::CommandId::Check);
    QWidget* check = doc->sideWindows().checkReport();
    for (QWidget* side : {static_cast<QWidget*>(window), check}) {
        for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
            SCOPED_TRACE(side->windowTitle().toStdString());
            // The key before has closed the window, so it is shown again for each combination.
            side->show();
            QApplication::setActiveWindow(side);
            settle();
            // The key goes to the child that has the focus, as real typing would, so a list or
            // button that swallowed it would make the test fail.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : side;
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            settle();
            EXPECT_FALSE(side->isVisible());
            // Stops the test, because the next turns use windows that were reached through the
            // document.
            ASSERT_EQ(documentCount(), 1);
        }
    }
}

// A label near the area's edge is turned to the side where it fits whole.
TEST_F(TryCursorTest, AClickLabelStaysInsideTheArea) {
    const QSize area = window->area()->size();
    const QSize label(50, 14);
    // One click with room all round, then one near the right edge, one near the top, one in the
    // top right corner and one in the bottom left corner.
    const QPoint clicks[] = {
        {20, 60}, {area.width() - 3, 60}, {20, 2}, {area.width() - 1, 0}, {0, area.height() - 1}};
    for (const QPoint at : clicks) {
        const QRect place = ui::clickLabelPlace(at, label, area);
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(place)) << at.x() << "," << at.y();
        EXPECT_EQ(place.size(), label);
        // A label that covered the clicked point would hide the cross it belongs to.
        EXPECT_FALSE(place.contains(at)) << at.x() << "," << at.y();
    }
    // With room enough the label stands above and to the right: it starts 6 to the right of x =
    // 20, and its 14 rows from 41 to 54 end above y = 60.
    EXPECT_EQ(ui::clickLabelPlace({20, 60}, label, area).topLeft(), QPoint(26, 41));

    // Clicked at the right edge, the label is drawn on the left of the cross.
    const QPoint edge(area.width() - 3, 60);
    QTest::mouseClick(window->area(), Qt::LeftButton, {}, edge);
    const QImage shown = window->area()->grab().toImage();
    // Counts what is not white in the 20 rows above the click. The columns stop 8 short of it,
    // beyond the 4 pixels that the cross reaches, so the ink can only be the label's.
    int inkOnTheLeft = 0;
    for (int y = edge.y() - 20; y < edge.y(); ++y)
        for (int x = 0; x < edge.x() - 8; ++x)
            inkOnTheLeft += shown.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inkOnTheLeft, 0);
}

}  // namespace
}  // namespace kelvo::testing
