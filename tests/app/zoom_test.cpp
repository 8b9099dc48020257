/*
 * Drives zoom as a user would, through menu actions, key presses and Ctrl with the wheel, then
 * reads the result back from the document's format, the view and the MDI frame around it. Each
 * test calls open() first, since the other helpers use the document it leaves in doc. Resizing is
 * checked only after settle(), which the wheel helper calls itself and the mouse helper leaves to
 * its caller. The last test also checks that drawing and a floating selection use the current
 * zoom.
 */
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "canvas/ui/view_widget.h"
#include "frame_fixture.h"
#include "selection/ui/selection_image.h"

namespace kelvo::testing {
namespace {

using ui::CommandId;

// The view's zoom through the View menu, its keys and the wheel, with the window following.
class ZoomTest : public FrameTest {
  protected:
    ui::TChildForm* doc = nullptr;

    void open(int detail) {
        start();
        doc = newDocument(0, detail, home("z.ico"));
    }
    QAction* command(CommandId id) const { return frame->commands().action(id); }
    int zoom() const { return doc->document().format.zoom; }
    // Works only while doc is the direct child of its QMdiSubWindow; the size is the outer one,
    // with title bar and borders.
    QSize frameSize() const { return qobject_cast<QMdiSubWindow*>(doc->parentWidget())->size(); }
    // The angle is in Qt's eighths of a degree, so 120 is one notch of a common wheel. Ctrl is
    // held unless the caller passes other keys.
    void wheel(int angle, Qt::KeyboardModifiers keys = Qt::ControlModifier) {
        QWidget* view = doc->viewWidget();
        const QPointF at(5, 5);
        QWheelEvent event(at, view->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, keys,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
        settle();
    }
    void mouse(QEvent::Type type, QPoint at) {
        QWidget* view = doc->viewWidget();
        // Qt reports the buttons still down after the event, so a release must no longer list the
        // left one.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
};

TEST_F(ZoomTest, TheViewMenuHoldsZoomInAndOutWithTheirKeys) {
    open(0);
    QStringList menus;
    for (QAction* action : frame->menuBar()->actions()) menus << action->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "&Image", "&Window", "&Help"}));
    const QList<QAction*> items = frame->menus().viewMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], command(CommandId::ZoomIn));
    EXPECT_EQ(items[1], command(CommandId::ZoomOut));
    EXPECT_TRUE(items[0]->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    EXPECT_TRUE(items[0]->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
    EXPECT_TRUE(items[1]->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Minus)));
}

// Each format starts at its own zoom; each step changes the view, the window and its frame by
// one cell's worth, the grid showing from zoom 4 up.
TEST_F(ZoomTest, EachStepResizesTheViewAndTheWindowWithinOneToThirtyTwo) {
    for (const int detail : {0, 2}) {
        SCOPED_TRACE(detail);
        open(detail);
        const int edge = doc->document().format.imageSize;
        EXPECT_EQ(zoom(), detail == 0 ? 10 : 8);
        // Taken once at the opening zoom; the frame's extra size is expected to stay the same at
        // the later zooms.
        const QSize margins = frameSize() - doc->size();
        while (command(CommandId::ZoomOut)->isEnabled()) command(CommandId::ZoomOut)->trigger();
        settle();
        EXPECT_EQ(zoom(), 1);
        EXPECT_FALSE(command(CommandId::ZoomOut)->isEnabled());
        for (int step = 1; step <= 31; ++step) {
            ASSERT_TRUE(command(CommandId::ZoomIn)->isEnabled()) << step;
            command(CommandId::ZoomIn)->trigger();
            settle();
            const int z = zoom(), size = edge * z;
            ASSERT_EQ(z, step + 1);
            ASSERT_EQ(doc->document().format.viewSize, size);
            ASSERT_EQ(doc->size(), QSize(size, size));
            ASSERT_EQ(doc->viewWidget()->size(), QSize(size, size));
            ASSERT_EQ(doc->viewPicture().bitmap().width(), size);
            // Below a title bar's width, the frame keeps that width.
            ASSERT_EQ(frameSize().height(), size + margins.height());
            // With an edge of 32, the width is compared from zoom 7 (224 pixels) on, but not at
            // zoom 6 (192).
            if (size >= 200) {
                ASSERT_EQ(frameSize().width(), size + margins.width());
            }
            // A new document's view is its background colour; the grid's line sits on a cell's
            // first pixel.
            ASSERT_EQ(doc->viewPicture().pixel({z, 1}),
                      document::showsGrid(z) ? raster::kBlack : raster::kWhite)
                << z;
        }
        EXPECT_FALSE(command(CommandId::ZoomIn)->isEnabled());
        // Zooming is no edit: after all these steps there is nothing to save and nothing to undo.
        EXPECT_FALSE(doc->session().modified());
        EXPECT_FALSE(command(CommandId::Undo)->isEnabled());
        // The next round calls start() again, so this round's document and frame go first.
        doc->close();
        frame.reset();
    }
}

TEST_F(ZoomTest, TheWheelZoomsWithCtrlHeldANotchAStep) {
    open(0);
    wheel(120);
    EXPECT_EQ(zoom(), 11);
    wheel(-240);
    EXPECT_EQ(zoom(), 9);
    // Two half notches add up to one step, 9 to 10, so the remainder of a small turn has to be
    // kept between events.
    wheel(60);
    wheel(60);
    EXPECT_EQ(zoom(), 10);
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(zoom(), 10);
    // Forty notches from 10 would reach 50; the zoom stops at its limit of 32.
    wheel(120 * 40);
    EXPECT_EQ(zoom(), 32);
}

TEST_F(ZoomTest, TheKeysZoomTheActiveWindow) {
    open(2);
    // The key clicks go to whichever widget has the focus, so the frame must be active and the
    // view focused before the first one.
    QApplication::setActiveWindow(frame.get());
    doc->viewWidget()->setFocus();
    settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
    settle();
    EXPECT_EQ(zoom(), 9);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    settle();
    EXPECT_EQ(zoom(), 7);
}

// The cells under the pointer are those of the new zoom, and a floating selection is shown at
// it: its picture one cell's size per pixel.
TEST_F(ZoomTest, ThePencilAndAFloatingSelectionFollowTheZoom) {
    open(0);
    for (int i = 0; i < 7; ++i) command(CommandId::ZoomOut)->trigger();
    settle();
    ASSERT_EQ(zoom(), 3);
    // Pixel (16, 23) lies in cell (5, 7), as 16 / 3 = 5 and 23 / 3 = 7. Zoom 3 shows no grid, so
    // even a cell's first pixel has the cell's colour.
    mouse(QEvent::MouseButtonPress, {3 * 5 + 1, 3 * 7 + 2});
    mouse(QEvent::MouseButtonRelease, {3 * 5 + 1, 3 * 7 + 2});
    settle();
    EXPECT_EQ(doc->document().picMask.pixel({5, 7}), raster::kBlack);
    EXPECT_EQ(doc->viewPicture().pixel({3 * 5, 3 * 7}), raster::kBlack);
    EXPECT_EQ(doc->viewPicture().pixel({3 * 5 + 3, 3 * 7}), raster::kWhite);

    command(CommandId::SelectAll)->trigger();
    settle();
    command(CommandId::ZoomIn)->trigger();
    settle();
    ASSERT_TRUE(doc->selectionController().floats());
    const ui::SelectionImage* image = doc->selectionController().image();
    EXPECT_EQ(image->picture().bitmap().width(), 32 * 4);
    // The extra pixel each way reads inside the cell, at (21, 29), clear of the first row and
    // column where a grid line would sit at zoom 4.
    EXPECT_EQ(image->picture().bitmap().pixel(4 * 5 + 1, 4 * 7 + 1), raster::kBlack);
    EXPECT_EQ(image->picture().bitmap().pixel(4 * 6 + 1, 4 * 7 + 1), raster::kWhite);
}

}  // namespace
}  // namespace kelvo::testing
