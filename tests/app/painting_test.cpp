/*
 * Drives the editor's frame with synthetic mouse events, button clicks and queued dialog answers,
 * then checks the document, the zoomed view picture, the panels and the status text. A test calls
 * open before it touches the document, since open starts the frame and sets doc; the mouse helpers
 * act on that window's view, and centre turns a cell into the view pixel to hit. The state of a
 * cell sits in two bitmaps, picToUse for its colour and picMask for its transparency, so tests
 * often read both. The pending text and the background colour belong to the frame's editor, not to
 * a document, so windows share them.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "canvas/ui/text_input_form.h"
#include "canvas/ui/view_widget.h"
#include "colours/ui/palette_grid_view.h"
#include "frame_fixture.h"
#include "widgets/picture_view.h"

namespace kelvo::testing {
namespace {

// A user painting on a document's view, with the mouse, through the real widgets.
class PaintingTest : public FrameTest {
  protected:
    // Null until open runs; the mouse helpers, centre and the pixel readers all dereference it. It
    // stays on the window that open made, even after another window becomes the active one.
    ui::TChildForm* doc = nullptr;

    // Kind 0 makes an icon named p.ico, another kind a cursor named p.cur.
    void open(int kind, int detail) {
        start();
        doc = newDocument(kind, detail, home(kind ? "p.cur" : "p.ico"));
    }
    // Sends the event straight to the target, with the point in the target's own coordinates. Qt
    // does no hit test on the way, so a point outside the widget, such as x = -40, still arrives
    // there.
    void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at,
               Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // Qt reports the buttons that are down after the event, so a release has none left, while
        // a press or a drag has the one passed in.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(target, &event);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        mouse(doc->viewWidget(), QEvent::MouseButtonPress, button, at);
    }
    void moveTo(QPoint at, Qt::MouseButton held = Qt::LeftButton) {
        mouse(doc->viewWidget(), QEvent::MouseMove, held, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        mouse(doc->viewWidget(), QEvent::MouseButtonRelease, button, at);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        press(at, button);
        release(at, button);
    }
    // Half a zoom step past the corner keeps the point clear of the cell's edges: at zoom 10, cell
    // (2, 3) gives pixel (25, 35).
    QPoint centre(int cx, int cy) const {
        const int zoom = doc->document().format.zoom;
        return {cx * zoom + zoom / 2, cy * zoom + zoom / 2};
    }
    raster::Colour colourAt(int x, int y) const { return doc->document().picToUse.pixel({x, y}); }
    // White in the mask is transparent, black is opaque. The colour bitmap alone cannot tell,
    // since a transparent cell can hold black there.
    bool transparentAt(int x, int y) const {
        return doc->document().picMask.pixel({x, y}) == raster::kWhite;
    }
    ui::PaletteGridView* grid() const { return frame->findChild<ui::PaletteGridView*>("PalImage"); }
    QLabel* label(const char* name) const { return frame->findChild<QLabel*>(name); }
};

TEST_F(PaintingTest, APencilStrokeWithTheMousePaintsEveryVisitedCell) {
    open(0, 0);
    press(centre(2, 3));
    // One move jumps four cells, so cells 3 to 5 are painted only if the stroke is filled in
    // between the two points.
    moveTo(centre(6, 3));
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Cell), "X = 6 Y = 3");
    // The button is still down here: the document counts as modified before the release ends the
    // stroke.
    EXPECT_TRUE(doc->session().modified());
    release(centre(6, 3));
    for (int x = 2; x <= 6; ++x) {
        EXPECT_EQ(colourAt(x, 3), raster::kBlack) << x;
        EXPECT_FALSE(transparentAt(x, 3)) << x;
    }
    EXPECT_TRUE(transparentAt(7, 3));
    EXPECT_TRUE(button("BSave")->isEnabled());
    EXPECT_EQ(doc->viewPicture().pixel({centre(4, 3).x(), centre(4, 3).y()}), raster::kBlack);
}

TEST_F(PaintingTest, TheRightButtonPaintsTransparentAndTheViewShowsTheBackground) {
    open(0, 2);
    click(centre(5, 5));
    ASSERT_FALSE(transparentAt(5, 5));
    // The right paint starts as the background, so this click sets the mask and leaves black in
    // the colour bitmap. The view must then draw the white background, not that black.
    click(centre(5, 5), Qt::RightButton);
    EXPECT_TRUE(transparentAt(5, 5));
    EXPECT_EQ(colourAt(5, 5), raster::kBlack);
    EXPECT_EQ(doc->viewPicture().pixel({centre(5, 5).x(), centre(5, 5).y()}), raster::kWhite);
}

TEST_F(PaintingTest, AStrokeLeavingTheViewIsClippedAndKeepsItsCells) {
    open(0, 0);
    press(centre(1, 4));
    // The expected cells are those of a division that truncates towards zero: at zoom 10, pixel -3
    // still reads as cell 0, while -40 reads as cell -4.
    moveTo({-3, centre(1, 4).y()});
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Cell), "X = 0 Y = 4");
    moveTo({-40, centre(1, 4).y()});
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Cell), "X = -4 Y = 4");
    release({-40, centre(1, 4).y()});
    EXPECT_FALSE(transparentAt(0, 4));
    EXPECT_FALSE(transparentAt(1, 4));
}

TEST_F(PaintingTest, ThePaletteGridShowsTheColourUnderThePointerAndSetsThePaints) {
    open(0, 1);
    ui::PaletteGridView* palette = grid();
    // Row 2, column 13 of the default 256-colour grid: red 0, green 204, blue 255.
    const QPoint swatch(13 * 12 + 3, 2 * 12 + 3);
    const raster::Colour colour = raster::rgb(0, 204, 255);
    // The point is (159, 27), three pixels inside a swatch 12 pixels wide and high. Hovering fills
    // the status tip; the paint is set by a release, which needs no press before it here.
    mouse(palette, QEvent::MouseMove, Qt::NoButton, swatch);
    EXPECT_EQ(palette->statusTip(), "R=0, G=204, B=255");
    mouse(palette, QEvent::MouseButtonRelease, Qt::LeftButton, swatch);
    EXPECT_EQ(doc->paints().leftColor, colour);
    EXPECT_FALSE(doc->paints().leftIsBack);
    EXPECT_EQ(label("FColorPanel")->text(), "");
    EXPECT_EQ(label("FColorPanel")->palette().color(QPalette::Window), QColor(0, 204, 255));

    mouse(palette, QEvent::MouseButtonRelease, Qt::RightButton, swatch);
    EXPECT_EQ(doc->paints().rightColor, colour);
    EXPECT_FALSE(doc->paints().rightIsBack);
    EXPECT_EQ(label("BColorPanel")->text(), "");

    // The middle button, and a release dragged off the picture, change no paint.
    const auto same = [](const colours::Paints& a, const colours::Paints& b) {
        return a.leftColor == b.leftColor && a.rightColor == b.rightColor &&
               a.leftIsBack == b.leftIsBack && a.rightIsBack == b.rightIsBack;
    };
    // A copy, because doc->paints() gives access to the live paints, which the releases below
    // could change.
    const colours::Paints before = doc->paints();
    mouse(palette, QEvent::MouseButtonRelease, Qt::MiddleButton, {3, 3});
    mouse(palette, QEvent::MouseButtonRelease, Qt::LeftButton, {500, 500});
    EXPECT_TRUE(same(doc->paints(), before));
}

// The strip keeps the grid it shows until another one comes, so a window that takes over
// with another colour table, or the same one again, must still bring its own.
TEST_F(PaintingTest, ThePaletteGridFollowsTheActiveDocument) {
    open(0, 0);
    ui::TChildForm* sixteen = doc;
    // The two documents differ in their second argument, which gives them different grids. The
    // unequal check below confirms it; without that difference the equal checks would prove
    // nothing.
    ui::TChildForm* wide = newDocument(0, 2, home("wide.ico"));
    EXPECT_EQ(grid()->picture(), wide->document().paletteGrid);
    frame->documents().activate(sixteen);
    EXPECT_EQ(grid()->picture(), sixteen->document().paletteGrid);
    EXPECT_NE(grid()->picture(), wide->document().paletteGrid);
    frame->documents().activate(wide);
    EXPECT_EQ(grid()->picture(), wide->document().paletteGrid);
}

TEST_F(PaintingTest, TheBackgroundSwatchMakesAButtonPaintTransparent) {
    open(0, 0);
    QWidget* swatch = widget("BackColorPanel");
    mouse(swatch, QEvent::MouseButtonRelease, Qt::LeftButton, {3, 3});
    EXPECT_TRUE(doc->paints().leftIsBack);
    EXPECT_EQ(label("FColorPanel")->text(), "B");
    // A left click with the default black paint would make this cell opaque, so its staying
    // transparent shows that the button now paints the background.
    click(centre(0, 0));
    EXPECT_TRUE(transparentAt(0, 0));

    // The right paint starts as the background, so it is first made an opaque red, with red in the
    // low byte. Otherwise a middle click that changes nothing and a right click that works would
    // look the same.
    doc->paints().rightIsBack = false;
    doc->paints().rightColor = 0x0000FF;
    mouse(swatch, QEvent::MouseButtonRelease, Qt::MiddleButton, {3, 3});
    EXPECT_FALSE(doc->paints().rightIsBack);
    EXPECT_EQ(label("BColorPanel")->text(), "");
    mouse(swatch, QEvent::MouseButtonRelease, Qt::RightButton, {3, 3});
    EXPECT_TRUE(doc->paints().rightIsBack);
    EXPECT_EQ(doc->paints().rightColor, raster::kWhite);
    EXPECT_EQ(label("BColorPanel")->text(), "B");
}

// Weighted brightness from 0 to 255. The weights add up to 1000, so white gives 255 and pure red
// 299 * 255 / 1000 = 76 in whole numbers.
int lightness(const QColor& c) {
    return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
}

// Under a dark desktop palette too, every "B" stands out from the swatch behind it.
TEST_F(PaintingTest, TheBCaptionsContrastWithTheirSwatchesUnderADarkPalette) {
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    // Set before open, so that the document's window is made under the dark palette.
    QApplication::setPalette(dark);
    open(0, 0);
    // The right paint is the background from the start; with the left one set too, both paint
    // panels show a "B" beside the background swatch's own.
    doc->paints().leftIsBack = true;
    for (const int item : {4, 6}) {
        frame->findChild<QComboBox*>("BackColorCombo")->setCurrentIndex(item);
        settle();
        for (const char* name : {"FColorPanel", "BColorPanel", "BackColorPanel"}) {
            const QPalette shown = label(name)->palette();
            EXPECT_EQ(label(name)->text(), "B") << name;
            // The dark palette's own text has lightness 220, so on a swatch of lightness 200, say,
            // it would be only 20 away and fail. The caption's colour has to follow the swatch.
            EXPECT_GE(std::abs(lightness(shown.color(QPalette::WindowText)) -
                               lightness(shown.color(QPalette::Window))),
                      128)
                << name << " on item " << item;
        }
    }
    // The palette belongs to the whole application, so it is put back for tests that run later in
    // the same process. A failed EXPECT does not leave the test, so this line is still reached.
    QApplication::setPalette(before);
}

// Through the window, as a user's mouse arrives: the view keeps the mouse while a button is
// held, the right button too, so a drag off the view goes on and its release arrives.
TEST_F(PaintingTest, TheViewKeepsTheMouseDuringADragWithEitherButton) {
    open(0, 0);
    QWidget* view = doc->viewWidget();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(view, button, Qt::NoModifier, centre(2, 3));
        // x = -35 lies off the view and reads as cell -3 at zoom 10. The status text can show that
        // only if the move still reaches the view.
        QTest::mouseMove(view, QPoint(-35, centre(2, 3).y()));
        EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Cell), "X = -3 Y = 3");
        QTest::mouseRelease(view, button, Qt::NoModifier, QPoint(-35, centre(2, 3).y()));
        // A release that went elsewhere would leave its flag set, and the next round would start
        // with a button still down.
        EXPECT_FALSE(doc->mouse().leftDown);
        EXPECT_FALSE(doc->mouse().rightDown);
    }
    // The right stroke comes second and paints the background over the black of the left one, so
    // both cells end transparent.
    EXPECT_TRUE(transparentAt(0, 3));
    EXPECT_TRUE(transparentAt(2, 3));
}

TEST_F(PaintingTest, ChoosingABackgroundRecoloursTransparentPixelsEverywhere) {
    open(0, 0);
    // One opaque black cell among transparent ones shows that a new background recolours the
    // transparent ones and leaves painted cells alone.
    click(centre(0, 0));
    frame->findChild<QComboBox*>("BackColorCombo")->setCurrentIndex(0);
    const raster::Colour red = 0x0000FF;
    EXPECT_EQ(frame->editor().backColor, red);
    EXPECT_EQ(doc->viewPicture().pixel({centre(3, 3).x(), centre(3, 3).y()}), red);
    EXPECT_EQ(doc->viewPicture().pixel({centre(0, 0).x(), centre(0, 0).y()}), raster::kBlack);
    const raster::Bitmap& preview = frame->findChild<ui::PictureView*>("Preview")->picture();
    // The preview is read with image coordinates, one pixel to a cell, while the view picture
    // needs the zoomed centre.
    EXPECT_EQ(preview.pixel(3, 3), red);
    EXPECT_EQ(preview.pixel(0, 0), raster::kBlack);
    EXPECT_EQ(label("BackColorPanel")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(label("BColorPanel")->text(), "B");
    EXPECT_EQ(label("BColorPanel")->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(PaintingTest, TheHotSpotToolMovesACursorsHotSpot) {
    open(1, 0);
    button("B6")->click();
    // The two coordinates differ, so a swap of x and y would show.
    click(centre(31, 2));
    EXPECT_EQ(doc->document().hotSpotX, 31);
    EXPECT_EQ(doc->document().hotSpotY, 2);
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot), "Hot spot (31, 2)");
}

TEST_F(PaintingTest, TheTextToolStartsAPendingTextAtTheTopLeftThenMovesIt) {
    open(0, 0);
    button("B1")->click();
    // This click only starts the text, and its place is ignored: the position is (0, 0), not (10,
    // 12). The same click again, with the text pending, moves it there.
    click(centre(10, 12));
    EXPECT_TRUE(frame->editor().textActive);
    EXPECT_EQ(frame->editor().textX, 0);
    EXPECT_EQ(frame->editor().textY, 0);
    EXPECT_TRUE(frame->textInputForm().isVisible());
    frame->textInputForm().edit()->setText("A");
    click(centre(10, 12));
    EXPECT_EQ(frame->editor().textX, 10);
    EXPECT_EQ(frame->editor().textY, 12);
    EXPECT_TRUE(doc->session().modified());
}

TEST_F(PaintingTest, StyleGivesTheEditBoxTheChosenFont) {
    open(0, 0);
    button("B1")->click();
    click(centre(0, 0));
    platform::FontSpec chosen;
    chosen.family = "DejaVu Serif";
    chosen.pixelHeight = 19;
    chosen.bold = true;
    chosen.italic = true;
    chosen.colour = raster::rgb(0, 0, 128);
    // The answer is queued before the click, because the font is asked for while the click is
    // being handled.
    ui.answerFont(chosen);
    frame->textInputForm().findChild<QPushButton*>("Button1")->click();
    const QLineEdit* edit = frame->textInputForm().edit();
    EXPECT_EQ(edit->font().family(), "DejaVu Serif");
    EXPECT_EQ(edit->font().pixelSize(), 19);
    EXPECT_TRUE(edit->font().bold());
    EXPECT_TRUE(edit->font().italic());
    // Only blue is set, so red and blue exchanged on the way would give (128, 0, 0).
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(frame->textInputForm().textFont(), chosen);
}

// Cells that are opaque in the document.
std::vector<std::pair<int, int>> opaqueCells(const document::Document& d) {
    std::vector<std::pair<int, int>> cells;
    // Goes row by row, so equal sets of opaque cells give equal vectors and can be compared
    // directly.
    for (int y = 0; y < d.format.imageSize; ++y)
        for (int x = 0; x < d.format.imageSize; ++x)
            if (d.picMask.pixel({x, y}) == raster::kBlack)
                cells.emplace_back(x, y);
    return cells;
}

TEST_F(PaintingTest, OkStampsThePendingTextWhereItWasMovedAndCancelDropsIt) {
    open(0, 0);
    button("B1")->click();
    click(centre(0, 0));
    frame->textInputForm().edit()->setText("A");
    click(centre(10, 12));
    // The pending text is not in the document yet, so its image is still wholly transparent.
    EXPECT_TRUE(opaqueCells(doc->document()).empty());
    emit frame->textInputForm().edit()->returnPressed();
    EXPECT_FALSE(frame->editor().textActive);
    EXPECT_FALSE(frame->textInputForm().isVisible());
    const auto cells = opaqueCells(doc->document());
    ASSERT_FALSE(cells.empty());
    for (const auto& [x, y] : cells) {
        // The text starts at cell (10, 12), so no cell to the left of it or above it may be
        // painted.
        EXPECT_GE(x, 10);
        EXPECT_GE(y, 12);
        EXPECT_EQ(doc->document().picToUse.pixel({x, y}), raster::kBlack);
    }

    click(centre(0, 0));
    frame->textInputForm().edit()->setText("B");
    frame->textInputForm().close();
    EXPECT_FALSE(frame->editor().textActive);
    // The "B" is gone without a trace: the opaque cells are those of the stamped "A", no more and
    // no fewer.
    EXPECT_EQ(opaqueCells(doc->document()), cells);
}

// Whether a 32x32 window's view shows a black cell, as a pending "A" at the top left does.
bool showsBlack(const ui::TChildForm* window) {
    // Cells are numbered along the rows: cell 33 is column 1, row 1, and its centre at zoom 10 is
    // pixel (15, 15). The answer tells of a pending text only while the image has no black of its
    // own.
    for (int cell = 0; cell < 32 * 32; ++cell)
        if (window->viewPicture().pixel({cell % 32 * 10 + 5, cell / 32 * 10 + 5}) == raster::kBlack)
            return true;
    return false;
}

// There is one pending text for the editor: it goes with the active window, also one made
// while it is pending, and OK stamps it into that window's document only.
TEST_F(PaintingTest, APendingTextFollowsTheActiveWindow) {
    open(0, 0);
    ui::TChildForm* first = doc;
    button("B1")->click();
    click(centre(0, 0));
    frame->textInputForm().edit()->setText("A");
    click(centre(0, 0));
    ASSERT_TRUE(showsBlack(first));
    ui::TChildForm* second = newDocument(0, 0, home("second.ico"));
    ASSERT_EQ(active(), second);
    EXPECT_TRUE(frame->editor().textActive);
    EXPECT_TRUE(showsBlack(second));

    // Going to the first window and back checks that the text is stamped where it is at the moment
    // of OK, and leaves nothing behind in the window it passed through.
    frame->documents().activate(first);
    frame->documents().activate(second);
    emit frame->textInputForm().edit()->returnPressed();
    EXPECT_FALSE(opaqueCells(second->document()).empty());
    EXPECT_TRUE(opaqueCells(first->document()).empty());
}

TEST_F(PaintingTest, TheColourPickerTakesAPaintFromTheImage) {
    open(0, 0);
    // Colour and mask are both set, since the picker takes a transparent cell as the background
    // whatever colour lies under it, as the click on (5, 5) shows.
    doc->document().picToUse.setPixel({4, 4}, 0x0000FF);
    doc->document().picMask.setPixel({4, 4}, raster::kBlack);
    button("B5")->click();
    click(centre(4, 4), Qt::RightButton);
    EXPECT_EQ(doc->paints().rightColor, raster::Colour(0x0000FF));
    EXPECT_FALSE(doc->paints().rightIsBack);
    click(centre(5, 5));
    EXPECT_TRUE(doc->paints().leftIsBack);
    EXPECT_EQ(label("FColorPanel")->text(), "B");
}

// Every press on the view marks the document, whatever the tool and the button: a press
// that changes no pixel makes no undo step, yet Save is offered and closing asks until the
// next save, or an undo or redo back to the state saved.
TEST_F(PaintingTest, EveryPressMarksTheDocumentModifiedThoughItChangesNothing) {
    const struct {
        const char* name;
        const char* tool;
        Qt::MouseButton button;
    } cases[] = {{"colour picker", "B5", Qt::LeftButton},
                 {"pencil with the middle button", "B3", Qt::MiddleButton},
                 {"select with the middle button", "B0", Qt::MiddleButton}};
    open(1, 0);
    // This stroke and the save give the loop its starting point: one undo step and nothing
    // unsaved. No case adds a step, so the count is still 1 in each round.
    click(centre(1, 1));
    button("BSave")->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button(c.tool)->click();
        ASSERT_FALSE(doc->session().modified());
        click(centre(4, 4), c.button);
        EXPECT_TRUE(doc->session().modified());
        EXPECT_TRUE(button("BSave")->isEnabled());
        EXPECT_EQ(doc->windowTitle(), "Cursor : p.cur *");
        EXPECT_EQ(doc->session().history().stepCount(), 1u);
        // Cancel keeps the window open and the document modified, so the round can go on to save
        // it and leave it unmodified for the next case.
        ui.answerMessage(platform::Button::Cancel);
        frame->commands().action(ui::CommandId::Close)->trigger();
        EXPECT_EQ(ui.lastQuestion().text, "Do you want to save change of \"p.cur\"?");
        EXPECT_EQ(documentCount(), 1);
        button("BSave")->click();
        EXPECT_FALSE(doc->session().modified());
    }
    button("B5")->click();
    click(centre(4, 4));
    ASSERT_TRUE(doc->session().modified());
    // The saved state includes the one stroke, so undoing it leaves that state and the document
    // stays modified. Redo returns to it and clears the mark, though the picker's press came after
    // the save.
    doc->session().steps().undo();
    EXPECT_TRUE(doc->session().modified());
    doc->session().steps().redo();
    EXPECT_FALSE(doc->session().modified());
}

}  // namespace
}  // namespace kelvo::testing
