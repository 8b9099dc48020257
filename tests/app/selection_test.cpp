/*
 * Follows a rectangular selection from the mouse press that starts it to the commit that puts it
 * back. On release the chosen cells are lifted out of the document's bitmaps, leaving
 * transparency, and held as a floating selection that a separate image widget shows over the view.
 * Dragging that widget changes only where the selection stands; committing writes its opaque cells
 * into the bitmaps at that place. The outline blink is ticked by hand, and a tick both redraws the
 * outline and shows or hides the image. Positions come in icon cells and in view pixels, ten to a
 * cell.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>

#include "canvas/ui/view_widget.h"
#include "frame_fixture.h"
#include "selection/selection_picture.h"
#include "selection/ui/selection_image.h"
#include "widgets/picture_view.h"

namespace kelvo::testing {
namespace {

// Red is in the low byte and blue in the high one, the reverse of Qt's QRgb.
constexpr raster::Colour kRed = 0x0000FF;
constexpr raster::Colour kBlue = 0xFF0000;

// A user selecting on a 32 x 32 icon's view (zoom 10) and dragging the selection, with the
// mouse through the real widgets.
class SelectionTest : public FrameTest {
  protected:
    ui::TChildForm* doc = nullptr;

    void SetUp() override {
        start();
        doc = newDocument(0, 0, home("s.ico"));
        // With this tool chosen, a press on the view starts a selection.
        button("B0")->click();
    }
    // The position is in the target's own coordinates. A release reports no button as held, since
    // Qt gives the state after the event.
    void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at,
               bool shift = false) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        const Qt::KeyboardModifiers keys = shift ? Qt::ShiftModifier : Qt::NoModifier;
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(target, &event);
    }
    QWidget* view() const { return doc->viewWidget(); }
    ui::SelectionImage* image() const { return doc->selectionController().image(); }
    // The middle of a cell keeps clear of grid lines and outlines: cell (4, 4) gives pixel (45,
    // 45).
    QPoint centre(int cx, int cy) const { return {cx * 10 + 5, cy * 10 + 5}; }

    void press(int cx, int cy, Qt::MouseButton b = Qt::LeftButton) {
        mouse(view(), QEvent::MouseButtonPress, b, centre(cx, cy));
    }
    void moveTo(int cx, int cy, bool shift = false) {
        mouse(view(), QEvent::MouseMove, Qt::LeftButton, centre(cx, cy), shift);
    }
    void release(int cx, int cy, bool shift = false) {
        mouse(view(), QEvent::MouseButtonRelease, Qt::LeftButton, centre(cx, cy), shift);
    }
    // Both corner cells belong to the selection, so equal corners select one cell and (5, 3) to
    // (6, 4) selects two by two.
    void select(int x0, int y0, int x1, int y1) {
        press(x0, y0);
        moveTo(x1, y1);
        release(x1, y1);
    }
    // The selection image pressed and moved at view positions, as the pointer would be.
    void grasp(QPoint at) {
        // The image's position is subtracted to turn a view position into one of the widget's own.
        // It is read again for each event because the widget moves during a drag.
        mouse(image(), QEvent::MouseButtonPress, Qt::LeftButton, at - image()->pos());
    }
    void dragTo(QPoint at) {
        mouse(image(), QEvent::MouseMove, Qt::LeftButton, at - image()->pos());
    }
    void letGo(QPoint at) {
        mouse(image(), QEvent::MouseButtonRelease, Qt::LeftButton, at - image()->pos());
    }

    // Writes straight into the bitmaps, without a tool. Black in the mask makes the pixel opaque,
    // and the redraw is needed because the view's picture is composed from these bitmaps. Cells
    // not painted stay transparent, as in a new icon.
    void paint(int x, int y, raster::Colour c) {
        doc->document().picToUse.bitmap().setPixel(x, y, c);
        doc->document().picMask.bitmap().setPixel(x, y, raster::kBlack);
        doc->RedrawView(canvas::Redraw::ViewAndPanels);
    }
    raster::Colour colourAt(int x, int y) const { return doc->document().picToUse.pixel({x, y}); }
    bool transparentAt(int x, int y) const {
        return doc->document().picMask.pixel({x, y}) == raster::kWhite;
    }
    bool floating() const { return doc->selectionController().floats(); }
    const selection::FloatingSelection& selected() const { return doc->selection().floating; }
    QString hint() const { return view()->statusTip(); }
    // The caption must match in full, ampersand included. Without a match the result is null,
    // which the callers do not expect.
    QAction* editItem(const char* caption) const {
        for (QAction* action : frame->menus().editMenu()->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
    // The preview has one pixel for each cell of the icon, so it is read with cell coordinates.
    const raster::Bitmap& preview() const {
        return frame->findChild<ui::PictureView*>("Preview")->picture();
    }
};

TEST_F(SelectionTest, AClickLiftsTheCellUnderTheMouseLeavingItTransparent) {
    paint(4, 4, kRed);
    press(4, 4);
    EXPECT_EQ(hint(), "From(4,4)");
    release(4, 4);
    ASSERT_TRUE(floating());
    EXPECT_EQ(selected().width(), 1);
    EXPECT_EQ(selected().height(), 1);
    EXPECT_EQ(selected().selX, 4);
    EXPECT_EQ(selected().colour.pixel(0, 0), kRed);
    EXPECT_EQ(selected().mask.pixel(0, 0), raster::kBlack);
    EXPECT_TRUE(transparentAt(4, 4));
    EXPECT_EQ(hint(), "Draw rectangular selection.");
    EXPECT_EQ(image()->geometry(), QRect(40, 40, 10, 10));
    EXPECT_EQ(image()->picture().pixel({5, 5}), kRed);
    // The lifted image stays hidden until the first tick of the blink.
    EXPECT_FALSE(image()->isVisible());
}

TEST_F(SelectionTest, ADragUpAndLeftSelectsTheRectangleBetweenItsCorners) {
    press(9, 9);
    // This move leaves an outline through cell (7, 7), which the next move has to clear away.
    moveTo(7, 7);
    moveTo(5, 3);
    // The hint gives the distance between the corners, 9 - 5 = 4 by 9 - 3 = 6, while the selection
    // counts both corner cells and is 5 by 7.
    EXPECT_EQ(hint(), "From(9,9) To(5,3)   Size 4x6");
    release(5, 3);
    EXPECT_EQ(selected().width(), 5);
    EXPECT_EQ(selected().height(), 7);
    EXPECT_EQ(selected().selX, 5);
    EXPECT_EQ(selected().selY, 3);
    EXPECT_EQ(image()->geometry(), QRect(50, 30, 50, 70));
    // The outline of the earlier move is gone: the view is recomposed from the bitmaps.
    EXPECT_EQ(doc->viewPicture().pixel({75, 75}), frame->editor().backColor);
}

TEST_F(SelectionTest, ShiftMakesTheSelectionASquare) {
    const struct {
        QPoint mouse;
        QRect selection;
    } cases[] = {{{9, 7}, {5, 5, 3, 3}}, {{3, 12}, {3, 5, 3, 3}}};
    // The shorter side decides and the direction of the drag is kept. From (5, 5) to (9, 7) the
    // distances are 4 and 2, giving three cells each way; to (3, 12) they are -2 and 7, so the
    // square spans columns 3 to 5 and rows 5 to 7.
    for (const auto& c : cases) {
        // The event goes directly to the view, so on the second pass the press commits the first
        // square although its image lies over that cell.
        press(5, 5);
        moveTo(c.mouse.x(), c.mouse.y(), true);
        release(c.mouse.x(), c.mouse.y(), true);
        const QRect got(selected().selX, selected().selY, selected().width(), selected().height());
        EXPECT_EQ(got, c.selection) << c.mouse.x() << "," << c.mouse.y();
    }
}

TEST_F(SelectionTest, TransparentPixelsStayTransparentInTheSelection) {
    paint(2, 2, kBlue);
    // Only the left of the two cells was painted. The right one is lifted as transparent, and its
    // middle, pixel (15, 5), shows the background.
    select(2, 2, 3, 2);
    EXPECT_EQ(selected().mask.pixel(0, 0), raster::kBlack);
    EXPECT_EQ(selected().mask.pixel(1, 0), raster::kWhite);
    EXPECT_EQ(image()->picture().pixel({15, 5}), frame->editor().backColor);
}

TEST_F(SelectionTest, APressWithTheSelectToolCommitsTheFloatingSelectionFirst) {
    paint(4, 4, kRed);
    select(4, 4, 4, 4);
    ASSERT_TRUE(transparentAt(4, 4));
    // The press alone must commit; no release follows. Its cell lies away from the selection, so
    // the colour found at (4, 4) can only have come from the commit.
    press(10, 10);
    EXPECT_FALSE(floating());
    EXPECT_EQ(colourAt(4, 4), kRed);
    EXPECT_FALSE(transparentAt(4, 4));
}

TEST_F(SelectionTest, DeleteCutAndCopyFollowTheSelectionThroughADrag) {
    select(1, 1, 2, 2);
    // This press commits the first selection, so there is nothing to delete, cut or copy until the
    // release lifts a new one.
    press(4, 4);
    moveTo(6, 6);
    for (const char* caption : {"&Delete", "Cu&t", "&Copy"})
        EXPECT_FALSE(editItem(caption)->isEnabled()) << caption;
    release(6, 6);
    for (const char* caption : {"&Delete", "Cu&t", "&Copy"})
        EXPECT_TRUE(editItem(caption)->isEnabled()) << caption;
}

TEST_F(SelectionTest, GraspingDragsTheSelectionByWholeCellsSnappingTowardZero) {
    paint(5, 3, kRed);
    select(5, 3, 6, 4);
    // The point is 3 pixels inside the image, whose corner is at (50, 30). A move by (17, 0) takes
    // that corner to 67, which snaps to 60 and so to cell 6.
    const QPoint grasped{53, 33};
    grasp(grasped);
    const struct {
        QPoint by;  // from the grasped point
        int selX, selY;
        const char* panel;  // the place before this move
    } steps[] = {
        {{4, 4}, 5, 3, "[X = 5 Y = 3]"},        // within the cell: nothing moves
        {{17, 0}, 6, 3, "[X = 5 Y = 3]"},       // 67 snaps to 60
        {{17, 1}, 6, 3, "[X = 6 Y = 3]"},       // the previous cell until the mouse moves on
        {{-57, -20}, 0, 1, "[X = 6 Y = 3]"},    // -7 snaps to 0
        {{-63, -43}, -1, -1, "[X = 0 Y = 1]"},  // -13 snaps to -10
    };
    for (const auto& s : steps) {
        // Each offset counts from the point first grasped, not from the previous step, so the
        // rounding of one move does not add to the next.
        dragTo(grasped + s.by);
        EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Cell), s.panel) << s.by.x();
        EXPECT_EQ(selected().selX, s.selX) << s.by.x();
        EXPECT_EQ(selected().selY, s.selY) << s.by.x();
        EXPECT_EQ(image()->pos(), QPoint(s.selX * 10, s.selY * 10)) << s.by.x();
    }
    // Released where the last step left the pointer, so this ends the drag without moving the
    // selection.
    letGo(grasped + steps[4].by);
    EXPECT_FALSE(doc->selection().grasping);
}

TEST_F(SelectionTest, DuringADragThePreviewShowsTheSelectionAtItsNewPlace) {
    paint(5, 3, kRed);
    select(5, 3, 5, 3);
    grasp({55, 35});
    // Twenty pixels each way are two cells, from (5, 3) to (7, 5). The button is still held, so
    // the preview has to follow the drag itself.
    dragTo({75, 55});
    EXPECT_EQ(preview().pixel(7, 5), kRed);
    EXPECT_EQ(preview().pixel(5, 3), frame->editor().backColor);
    // The drag's grid stops one pixel short of the far edges.
    EXPECT_EQ(image()->picture().pixel({0, 8}), raster::kBlack);
    EXPECT_NE(image()->picture().pixel({0, 9}), raster::kBlack);
}

// The picture is kept between moves where it may be: each move must still show what a
// picture composed afresh at the new place shows, with no outline left from a tick.
TEST_F(SelectionTest, EveryMoveShowsThePictureComposedAfreshAtItsPlace) {
    // The cases use rows apart from each other, 2 and 3 against 10 and 11, so that what the first
    // commits does not lie under the second.
    const struct {
        const char* name;
        int row;
        bool seeThrough;  // one cell transparent, landing on a blue pixel of the view
    } cases[] = {{"opaque", 2, false}, {"see-through", 10, true}};
    for (const auto& c : cases) {
        for (int x = 2; x <= 4; ++x)
            for (int y = c.row; y <= c.row + 1; ++y)
                if (!c.seeThrough || x != 3 || y != c.row + 1)
                    paint(x, y, kRed);
        // The hole is in the selection's second column, so with the selection at cell 5 it lies
        // over this pixel in column 6 and must show blue.
        paint(6, c.row + 1, kBlue);
        select(2, c.row, 4, c.row + 1);
        grasp(centre(2, c.row));
        // The order takes the hole onto the blue cell, then off it to the right, then back to the
        // left, so a picture kept from an earlier place would be noticed.
        for (const int cell : {5, 6, 4}) {
            // The tick draws an outline on the image, which the move that follows must not carry
            // along.
            frame->outlineBlink().tick();
            dragTo(centre(cell, c.row));
            ASSERT_EQ(selected().selX, cell) << c.name;
            const raster::Bitmap fresh = selection::composeSelectionPicture(
                doc->viewPicture().bitmap(), selected(), doc->document().format,
                selection::SelectionGrid::Drag);
            const raster::Bitmap& shown = image()->picture().bitmap();
            // The sizes are compared first because the loops below read both bitmaps by the bounds
            // of one.
            ASSERT_EQ(shown.bounds(), fresh.bounds()) << c.name;
            for (int y = 0; y < fresh.height(); ++y)
                for (int x = 0; x < fresh.width(); ++x)
                    ASSERT_EQ(shown.pixel(x, y), fresh.pixel(x, y))
                        << c.name << " at cell " << cell << ", pixel " << x << "," << y;
        }
        letGo(centre(4, c.row));
        // Committed so that the next case begins with nothing floating.
        doc->CommitSelection();
    }
}

// The view under a see-through selection shows the background, so a new background must
// show through the selection too, before and after a move.
TEST_F(SelectionTest, ANewBackgroundShowsThroughTheFloatingSelection) {
    // Only the middle of the nine cells is opaque. In the image its centre is pixel (15, 15),
    // while (5, 5) belongs to a transparent corner cell.
    paint(3, 3, kRed);
    select(2, 2, 4, 4);
    auto* combo = frame->findChild<QComboBox*>("BackColorCombo");
    for (const bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "after a drag" : "as lifted");
        if (dragged) {
            grasp(centre(2, 2));
            dragTo(centre(6, 5));
            letGo(centre(6, 5));
        }
        // Switching between the first two entries picks one that is not current, so the background
        // changes on both passes.
        combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
        const raster::Colour back = frame->editor().backColor;
        const raster::Bitmap& shown = image()->picture().bitmap();
        EXPECT_EQ(shown.pixel(5, 5), back);
        EXPECT_EQ(shown.pixel(15, 15), kRed);
        // The grid drawn on the selection differs once it has been dragged, so the picture to
        // compare with is composed with the matching one.
        const raster::Bitmap fresh = selection::composeSelectionPicture(
            doc->viewPicture().bitmap(), selected(), doc->document().format,
            dragged ? selection::SelectionGrid::Drag : selection::SelectionGrid::View);
        EXPECT_TRUE(shown == fresh);
    }
    // The outline the blink drew stays until its next tick.
    frame->outlineBlink().tick();
    // The third entry was not used in the loop, so this is again a change of background.
    combo->setCurrentIndex(2);
    EXPECT_EQ(image()->picture().pixel({0, 0}), frame->outlineBlink().colour());
    EXPECT_EQ(image()->picture().pixel({5, 5}), frame->editor().backColor);
}

TEST_F(SelectionTest, ChoosingAnotherToolCommitsOnlyThePartInsideTheImage) {
    paint(0, 0, kRed);
    paint(1, 0, kBlue);
    select(0, 0, 1, 0);
    // The image must be visible first, or its being hidden after the change of tool would prove
    // nothing.
    frame->outlineBlink().tick();
    ASSERT_TRUE(image()->isVisible());
    grasp({5, 5});
    // Ten pixels to the left put the selection at column -1. Its red cell falls outside the image,
    // its blue one lands on column 0, and column 1 keeps the transparency left by the lift.
    dragTo({-5, 5});
    ASSERT_EQ(selected().selX, -1);
    letGo({-5, 5});
    button("B3")->click();
    EXPECT_FALSE(floating());
    // Choosing another tool hides the image and stops the blink at once, with no tick needed.
    EXPECT_FALSE(image()->isVisible());
    EXPECT_FALSE(frame->outlineBlink().isActive());
    EXPECT_EQ(colourAt(0, 0), kBlue);
    EXPECT_TRUE(transparentAt(1, 0));
}

TEST_F(SelectionTest, TheTimerBlinksTheOutlineAndShowsTheImageOnlyWithASelection) {
    select(2, 2, 5, 4);
    EXPECT_TRUE(frame->outlineBlink().isActive());
    // A new selection starts from colour 0, and the ticks then alternate between two greys,
    // beginning with the lighter.
    EXPECT_EQ(frame->outlineBlink().colour(), raster::Colour(0));
    for (const raster::Colour colour : {0xE0E0E0u, 0x808080u, 0xE0E0E0u}) {
        frame->outlineBlink().tick();
        EXPECT_EQ(frame->outlineBlink().colour(), colour);
        EXPECT_TRUE(image()->isVisible());
        const raster::Canvas& picture = image()->picture();
        // Four by three cells make an image of 40 by 30 pixels. The points lie on its two
        // outermost rings, while (2, 2), checked below, is the first pixel inside them.
        for (const raster::Point p : {raster::Point{0, 0}, {1, 1}, {39, 29}, {38, 15}})
            EXPECT_EQ(picture.pixel(p), colour) << p.x << "," << p.y;
        EXPECT_NE(picture.pixel({2, 2}), colour);
    }
    // A commit by itself leaves the image on the screen; the next tick finds nothing floating and
    // hides it.
    doc->CommitSelection();
    EXPECT_TRUE(image()->isVisible());
    frame->outlineBlink().tick();
    EXPECT_FALSE(image()->isVisible());
}

TEST_F(SelectionTest, DeleteDropsTheSelectionLeavingItsPlaceTransparent) {
    paint(4, 4, kRed);
    select(4, 4, 4, 4);
    editItem("&Delete")->trigger();
    EXPECT_FALSE(floating());
    EXPECT_FALSE(editItem("&Delete")->isEnabled());
    // With the selection dropped, a commit has nothing to write, so the lifted cell stays
    // transparent.
    doc->CommitSelection();
    EXPECT_TRUE(transparentAt(4, 4));
    frame->outlineBlink().tick();
    EXPECT_FALSE(image()->isVisible());
}

TEST_F(SelectionTest, ActivationStampsTheSelectionUnlessTheSelectToolIsCurrent) {
    paint(4, 4, kRed);
    select(4, 4, 4, 4);
    ui::TChildForm* other = newDocument(0, 0, home("other.ico"));
    // The blink is stopped by hand so that finding it active below shows that activation started
    // it.
    frame->outlineBlink().stop();
    frame->documents().activate(doc);
    EXPECT_TRUE(floating());
    EXPECT_TRUE(frame->outlineBlink().isActive());

    frame->documents().activate(other);
    // The tool changes while the other window is active. Going back to this one must then find its
    // selection stamped into the image where it was lifted.
    button("B3")->click();
    frame->documents().activate(doc);
    EXPECT_FALSE(floating());
    EXPECT_EQ(colourAt(4, 4), kRed);
    EXPECT_FALSE(transparentAt(4, 4));
}

TEST_F(SelectionTest, EveryButtonGraspsTheSelection) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        select(2, 2, 3, 3);
        const QPoint at = centre(2, 2);
        mouse(image(), QEvent::MouseButtonPress, button, at - image()->pos());
        // From cell 2 to cell 5 is 30 pixels. The release then subtracts the image's new position,
        // so it falls on the same point of the view.
        mouse(image(), QEvent::MouseMove, button, centre(5, 2) - image()->pos());
        mouse(image(), QEvent::MouseButtonRelease, button, centre(5, 2) - image()->pos());
        EXPECT_EQ(selected().selX, 5) << button;
        EXPECT_EQ(selected().selY, 2) << button;
        // A click elsewhere commits the dragged selection and lifts cell (0, 0), which the first
        // press of the next pass commits in turn.
        press(0, 0);
        release(0, 0);
    }
}

}  // namespace
}  // namespace kelvo::testing
