/*
 * Tests how the current tool, the active document and the Window menu depend on one another.
 * Choosing a tool changes the pointer and hint of the active view, and activating a document can
 * in turn change the tool, because the hot spot tool works with cursors and not with icons. The
 * order in which a test creates its documents matters, since the newest one becomes active. The
 * later tests reach window commands through the menu or the document list and check the MDI
 * windows themselves.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "canvas/ui/view_widget.h"
#include "frame_fixture.h"

namespace kelvo::testing {
namespace {

using ToolSelectionTest = FrameTest;

TEST_F(ToolSelectionTest, TheViewTakesThePointerAndHintOfTheTool) {
    const struct {
        const char* button;
        canvas::ToolId tool;
        Qt::CursorShape shape;
        const char* hint;
    } cases[] = {
        {"B0", canvas::ToolId::Select, Qt::CrossCursor, "Draw rectangular selection."},
        {"B1", canvas::ToolId::Text, Qt::ArrowCursor, "Click to position text."},
        {"B2", canvas::ToolId::Line, Qt::CrossCursor, "Draw straight line."},
        {"B3", canvas::ToolId::Pencil, Qt::BitmapCursor, "Freehand line"},
        {"B5", canvas::ToolId::ColourPicker, Qt::BitmapCursor, "Click to pick color from canvas."},
        {"B6", canvas::ToolId::HotSpot, Qt::CrossCursor, "Click to set hot-spot position."},
    };
    start();
    // Kind 1 makes a cursor. With an icon the hot spot button B6 is disabled, and click() on a
    // disabled button does nothing, so the last case would fail.
    newDocument(1, 0, home("t.cur"));
    for (const auto& c : cases) {
        button(c.button)->click();
        EXPECT_EQ(frame->editor().tool, c.tool) << c.button;
        QWidget* view = active()->viewWidget();
        EXPECT_EQ(view->cursor().shape(), c.shape) << c.button;
        EXPECT_EQ(view->statusTip().toStdString(), c.hint);
        EXPECT_EQ(view->toolTip(), "");
    }
}

TEST_F(ToolSelectionTest, TheCustomPointersAreTheirOwnPicturesWithTheirHotSpots) {
    const struct {
        const char* button;
        QPoint hotSpot;
    } cases[] = {{"B3", {7, 22}}, {"B5", {8, 22}}};
    start();
    ui::TChildForm* doc = newDocument(0, 0, home("p.ico"));
    // Starts as a null image, so the comparison gains its meaning in the second round, where the
    // picker's picture must differ from the pencil's.
    QImage previous;
    for (const auto& c : cases) {
        button(c.button)->click();
        const QCursor pointer = doc->viewWidget()->cursor();
        EXPECT_EQ(pointer.hotSpot(), c.hotSpot) << c.button;
        EXPECT_EQ(pointer.pixmap().size(), QSize(32, 32)) << c.button;
        EXPECT_NE(pointer.pixmap().toImage(), previous) << c.button;
        previous = pointer.pixmap().toImage();
    }
    // The image of a floating selection has a pointer of its own, whatever tool is current.
    const QCursor hand = doc->findChild<QWidget*>("SelectionImage")->cursor();
    EXPECT_EQ(hand.hotSpot(), QPoint(15, 17));
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
}

TEST_F(ToolSelectionTest, ActivatingAnIconWhileTheHotSpotToolIsCurrentSwitchesToSelect) {
    start();
    ui::TChildForm* icon = newDocument(0, 0, home("i.ico"));
    // The cursor comes second and is therefore active, which allows the click on B6. The icon is
    // activated afterwards, with the hot spot tool still current.
    newDocument(1, 0, home("c.cur"));
    button("B6")->click();
    ASSERT_EQ(frame->editor().tool, canvas::ToolId::HotSpot);
    frame->documents().activate(icon);
    EXPECT_EQ(active(), icon);
    EXPECT_EQ(frame->editor().tool, canvas::ToolId::Select);
    EXPECT_TRUE(button("B0")->isChecked());
    EXPECT_FALSE(button("B6")->isEnabled());
    EXPECT_EQ(icon->viewWidget()->statusTip(), "Draw rectangular selection.");
}

TEST_F(ToolSelectionTest, ActivatingACursorKeepsTheToolAndEnablesTheHotSpot) {
    start();
    ui::TChildForm* cursor = newDocument(1, 0, home("c.cur"));
    newDocument(0, 0, home("i.ico"));
    button("B2")->click();
    // The icon made last is active here, so the button is off until the cursor is activated.
    EXPECT_FALSE(button("B6")->isEnabled());
    frame->documents().activate(cursor);
    EXPECT_TRUE(button("B6")->isEnabled());
    EXPECT_EQ(frame->editor().tool, canvas::ToolId::Line);
}

TEST_F(ToolSelectionTest, ANewCursorMadeWithTheHotSpotToolLeavesSelectCurrent) {
    start();
    newDocument(1, 0, home("first.cur"));
    button("B6")->click();
    newDocument(1, 0, home("second.cur"));
    // A new document drops the hot spot tool even when it is a cursor and the button stays
    // enabled.
    EXPECT_EQ(frame->editor().tool, canvas::ToolId::Select);
    EXPECT_TRUE(button("B0")->isChecked());
    EXPECT_TRUE(button("B6")->isEnabled());
}

// Finds the menu by its caption, ampersand included, and gives null when the bar has none.
QMenu* windowMenu(QMenuBar* bar) {
    for (QAction* action : bar->actions())
        if (action->text() == "&Window")
            return action->menu();
    return nullptr;
}

TEST_F(ToolSelectionTest, TheWindowMenuListsTheDocumentsAndMinimizesThem) {
    start();
    newDocument(0, 0, home("w1.ico"));
    newDocument(0, 0, home("w2.ico"));
    QMenu* window = windowMenu(frame->menuBar());
    ASSERT_NE(window, nullptr);
    // The menu is not opened here, so the signal that opening would send, and that its list of
    // documents relies on, is emitted by hand.
    emit window->aboutToShow();
    QStringList items;
    for (QAction* action : window->actions())
        if (!action->isSeparator())
            items << action->text();
    EXPECT_EQ(items, QStringList({"&Cascade", "&Arrange Icons", "&Minimize All", "&1 Icon : w1.ico",
                                  "&2 Icon : w2.ico"}));
    // Counts separators as well, so index 2 fits as long as none stands before Minimize All.
    EXPECT_TRUE(window->actions()[2]->isEnabled());
    window->actions()[2]->trigger();
    // The parent of a document form is its MDI sub-window, which holds the minimized state.
    for (ui::TChildForm* doc : frame->documents().all())
        EXPECT_TRUE(doc->parentWidget()->isMinimized());
}

TEST_F(ToolSelectionTest, TheWindowMenuMarksTheActiveDocumentAndRestoresTheChosenOne) {
    start();
    std::vector<ui::TChildForm*> docs = {newDocument(0, 0, home("w1.ico")),
                                         newDocument(0, 0, home("w2.ico"))};
    QMenu* window = windowMenu(frame->menuBar());
    // Sends the signal anew and takes the last two actions, which are the documents: exactly two
    // are open.
    const auto listed = [&] {
        emit window->aboutToShow();
        return window->actions().mid(window->actions().size() - 2);
    };
    QList<QAction*> items = listed();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "&1 Icon : w1.ico");
    // The inactive document's item is not merely unchecked, it has no check mark at all.
    EXPECT_FALSE(items[0]->isCheckable());
    EXPECT_TRUE(items[1]->isCheckable());
    EXPECT_TRUE(items[1]->isChecked());

    frame->documents().minimizeAll();
    settle();
    // Picks the document that is not active, so that the choice has to change the active one as
    // well as restore it.
    const int chosen = active() == docs[0] ? 1 : 0;
    // Asks for the list again, so that the action comes from the menu as it is after minimizing.
    listed()[chosen]->trigger();
    settle();
    EXPECT_EQ(active(), docs[std::size_t(chosen)]);
    EXPECT_FALSE(active()->parentWidget()->isMinimized());
    EXPECT_TRUE(docs[std::size_t(1 - chosen)]->parentWidget()->isMinimized());
}

TEST_F(ToolSelectionTest, CascadeLeavesEveryTitleBarUncovered) {
    start();
    std::vector<ui::TChildForm*> docs;
    for (const char* name : {"c1.ico", "c2.ico", "c3.ico"})
        docs.push_back(newDocument(0, 0, home(name)));
    // Makes the oldest document active first, so the windows are not simply stacked in the order
    // they were opened.
    frame->documents().activate(docs[0]);
    settle();
    frame->documents().cascade();
    settle();
    auto* area = frame->findChild<QMdiArea*>("ClientArea");
    for (ui::TChildForm* doc : docs) {
        QWidget* sub = doc->parentWidget();
        // The point lies 8 pixels right of and 6 below the window's corner, in its title bar.
        // childAt gives the innermost widget there, so the loop climbs to the sub-window that owns
        // it. If another window covered the bar, the climb would end at that one.
        QWidget* hit = area->viewport()->childAt(sub->geometry().topLeft() + QPoint(8, 6));
        while (hit && !qobject_cast<QMdiSubWindow*>(hit)) hit = hit->parentWidget();
        EXPECT_EQ(hit, sub) << doc->windowTitle().toStdString();
    }
}

}  // namespace
}  // namespace kelvo::testing
