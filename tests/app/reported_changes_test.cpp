#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include "canvas/ui/view_widget.h"
#include "frame_fixture.h"

namespace kelvo::testing {
namespace {

// What the frame and a document window do with the reports of the document's changes,
// counted: the frame asks the clipboard once each time it updates the commands, and the
// view is refreshed whole once each time it is composed.
class ReportedChangesTest : public FrameTest {
  protected:
    struct Counts {
        int commandUpdates = 0;
        int compositions = 0;
        friend bool operator==(const Counts&, const Counts&) = default;
    };

    void SetUp() override {
        start();
        doc = newDocument(0, 2, home("r.ico"));
    }
    void mouse(QEvent::Type type, QPoint at) {
        QWidget* view = doc->viewWidget();
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    void stroke(int row) {
        mouse(QEvent::MouseButtonPress, {4, row * 8 + 4});
        for (int x = 12; x <= 60; x += 8) mouse(QEvent::MouseMove, {x, row * 8 + 4});
        mouse(QEvent::MouseButtonRelease, {60, row * 8 + 4});
    }
    Counts countsOf(const std::function<void()>& action) {
        const int queries = ui.memoryClipboard().bitmapQueries();
        QSignalSpy refreshed(doc->viewWidget(), &ui::ViewWidget::refreshed);
        action();
        const QRect whole = doc->viewWidget()->rect();
        Counts counts{ui.memoryClipboard().bitmapQueries() - queries, 0};
        for (const QList<QVariant>& signal : refreshed)
            counts.compositions += signal.at(0).toRect() == whole ? 1 : 0;
        return counts;
    }

    ui::TChildForm* doc = nullptr;
};

// The commands are updated when what they show changes: Save at the press that marks the
// document modified (so it is there while the button is held), the Undo item's name at a
// release that records a step of another name.
TEST_F(ReportedChangesTest, AStrokeAndASaveEachUpdateTheCommandsAndComposeTheViewOnce) {
    // The first edit of all changes both: Save at its press, Undo at its release.
    EXPECT_EQ(countsOf([&] { stroke(1); }), (Counts{2, 1}));
    EXPECT_EQ(countsOf([&] { button("BSave")->click(); }), (Counts{1, 1}));
    EXPECT_EQ(countsOf([&] { stroke(2); }), (Counts{1, 1}));
    button("B2")->click();
    stroke(3);
    button("B3")->click();
    EXPECT_EQ(countsOf([&] { stroke(4); }), (Counts{1, 1}));
    // Another stroke changes nothing the commands show.
    EXPECT_EQ(countsOf([&] { stroke(5); }), (Counts{0, 1}));
}

}  // namespace
}  // namespace kelvo::testing
