#include <QApplication>
#include <QMouseEvent>
#include <cmath>

#include "app/status_panels.h"
#include "app/tool_bar.h"
#include "canvas/ui/view_widget.h"
#include "frame_fixture.h"
#include "widgets/cell_grid.h"

// Run once for each scale of the screen (QT_SCALE_FACTOR), as a user's scaled desktop does.
namespace kelvo::testing {
namespace {

class ScaledViewTest : public FrameTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        start();
        doc = newDocument(0, GetParam(), home("v.ico"));
        zoom = doc->document().format.zoom;
        cells = doc->document().format.imageSize;
        grid = doc->viewWidget()->cellGrid();
    }
    ui::TChildForm* doc = nullptr;
    int zoom = 0;
    int cells = 0;
    ui::CellGrid grid;
};

// A floating selection lies on the cells it came from: its grid and its cells' colours
// are the view's, device pixel for device pixel.
TEST_P(ScaledViewTest, TheViewAndAFloatingSelectionShareEqualCells) {
    ASSERT_GT(grid.ratio(), 1.0) << "run with QT_SCALE_FACTOR";
    for (int x = 0; x < cells; ++x) {
        doc->document().picToUse.setPixel({x, 9}, x % 2 ? raster::kBlack : raster::kWhite);
        doc->document().picMask.setPixel({x, 9}, raster::kBlack);
    }
    doc->RedrawView(canvas::Redraw::ViewAndPanels);
    frame->toolBar().tool(canvas::ToolId::Select)->click();
    doc->selectionController().lift({7, 8, 7 + 9, 8 + 4});
    doc->UpdateToolCursor();
    settle();
    const QImage shown = doc->grab().toImage();
    const int cell = grid.cellPixels(), line = std::max(1, int(grid.ratio()));
    // The grid's lines and the middle of each cell, clear of the selection's outline.
    for (const int y : {2 * cell + cell / 2, 9 * cell + cell / 2}) {
        for (int c = 0; c < cells; ++c) {
            for (int x = c * cell; x < c * cell + line; ++x)
                ASSERT_EQ(shown.pixel(x, y), qRgb(0, 0, 0)) << "line at x " << x << ", y " << y;
            if (y > 3 * cell) {
                ASSERT_EQ(shown.pixel(c * cell + cell / 2, y),
                          c % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                    << "cell " << c;
            }
        }
    }
}

// The pointer over any device pixel is over the cell drawn there, also past the cells.
TEST_P(ScaledViewTest, ThePointerIsOverTheCellDrawnUnderIt) {
    ui::ViewWidget* view = doc->viewWidget();
    const int cell = grid.cellPixels();
    const int devices = int(std::ceil(view->width() * grid.ratio()));
    for (int device = 0; device < devices; ++device) {
        const QPointF at = QPointF(device + 0.5, devices - device - 0.5) / grid.ratio();
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        const QString expected =
            QString("X = %1 Y = %2").arg(device / cell).arg((devices - device - 1) / cell);
        ASSERT_EQ(frame->statusPanels().text(ui::StatusPanel::Cell).toStdString(),
                  expected.toStdString())
            << "device pixel " << device;
    }
}

// Dragged by the cells drawn, the selection moves by as many cells.
TEST_P(ScaledViewTest, AFloatingSelectionFollowsTheCellsItIsDraggedOver) {
    frame->toolBar().tool(canvas::ToolId::Select)->click();
    doc->selectionController().lift({7, 8, 7 + 9, 8 + 4});
    doc->UpdateToolCursor();
    settle();
    auto* image = doc->findChild<QWidget*>("SelectionImage");
    const auto send = [&](QEvent::Type type, int cellX, int cellY, Qt::MouseButtons held) {
        const QPointF device((cellX + 0.5) * grid.cellPixels(), (cellY + 0.5) * grid.cellPixels());
        const QPointF at = device / grid.ratio() - QPointF(image->pos());
        QMouseEvent event(type, at, image->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(image, &event);
    };
    send(QEvent::MouseButtonPress, 8, 9, Qt::LeftButton);
    send(QEvent::MouseMove, 10, 12, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 10, 12, Qt::NoButton);
    const selection::FloatingSelection& floating = doc->selection().floating;
    EXPECT_EQ((std::pair{floating.selX, floating.selY}), (std::pair{9, 11}));
    const QPointF corner =
        QPointF(grid.deviceOf(9 * zoom), grid.deviceOf(11 * zoom)) / grid.ratio();
    EXPECT_TRUE(image->geometry().contains(corner.toPoint())) << "the image went with it";
}

INSTANTIATE_TEST_SUITE_P(EachFormat, ScaledViewTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace kelvo::testing
