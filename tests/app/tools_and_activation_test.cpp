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
    QImage previous;
    for (const auto& c : cases) {
        button(c.button)->click();
        const QCursor pointer = doc->viewWidget()->cursor();
        EXPECT_EQ(pointer.hotSpot(), c.hotSpot) << c.button;
        EXPECT_EQ(pointer.pixmap().size(), QSize(32, 32)) << c.button;
        EXPECT_NE(pointer.pixmap().toImage(), previous) << c.button;
        previous = pointer.pixmap().toImage();
    }
    const QCursor hand = doc->findChild<QWidget*>("SelectionImage")->cursor();
    EXPECT_EQ(hand.hotSpot(), QPoint(15, 17));
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
}

TEST_F(ToolSelectionTest, ActivatingAnIconWhileTheHotSpotToolIsCurrentSwitchesToSelect) {
    start();
    ui::TChildForm* icon = newDocument(0, 0, home("i.ico"));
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
    EXPECT_EQ(frame->editor().tool, canvas::ToolId::Select);
    EXPECT_TRUE(button("B0")->isChecked());
    EXPECT_TRUE(button("B6")->isEnabled());
}

TEST_F(ToolSelectionTest, TheWindowMenuListsTheDocumentsAndMinimizesThem) {
    start();
    newDocument(0, 0, home("w1.ico"));
    newDocument(0, 0, home("w2.ico"));
    QMenu* window = nullptr;
    for (QAction* action : frame->menuBar()->actions())
        if (action->text() == "&Window")
            window = action->menu();
    ASSERT_NE(window, nullptr);
    emit window->aboutToShow();
    QStringList items;
    for (QAction* action : window->actions())
        if (!action->isSeparator())
            items << action->text();
    EXPECT_EQ(items, QStringList({"&Cascade", "&Arrange Icons", "&Minimize All", "&1 Icon : w1.ico",
                                  "&2 Icon : w2.ico"}));
    EXPECT_TRUE(window->actions()[2]->isEnabled());
    window->actions()[2]->trigger();
    for (ui::TChildForm* doc : frame->documents().all())
        EXPECT_TRUE(doc->parentWidget()->isMinimized());
}

}  // namespace
}  // namespace kelvo::testing
