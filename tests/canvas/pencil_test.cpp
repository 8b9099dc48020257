/*
 * Checks freehand strokes at two zooms, with an opaque and with a transparent paint, in the colour
 * bitmap, the mask and the enlarged view. The fixture derives the paint's values once from the
 * desk's left paint, and the tests look for the cells that hold them. A stroke is a chain of lines
 * between visited cells, so a test has to call release before it expects the last cell in the
 * bitmaps. The final test sends raw view coordinates to the controller to reach points outside the
 * view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/cell_points.h"
#include "colours/paints.h"
#include "tool_desk.h"

namespace kelvo::canvas::testing {
namespace {

struct PaintCase {
    const char* name;
    int detail;
    bool transparent;
};

void PrintTo(const PaintCase& c, std::ostream* os) {
    *os << c.name;
}

// An opaque paint (red) starts on the transparent black image; a transparent paint on an
// opaque white one, so each paint's values stand out from what was there.
class PencilPaint : public ::testing::TestWithParam<PaintCase> {
  protected:
    PencilPaint() : desk(GetParam().detail) {
        desk.paints.leftIsBack = GetParam().transparent;
        if (GetParam().transparent)
            desk.fillOpaque(raster::kWhite);
        // Depends on leftIsBack, so it comes after the flag is set.
        paint = colours::leftPaint(desk.paints, desk.editor.backColor);
    }

    raster::Point centreOf(raster::Point cell) const { return viewCentre(cell, desk.zoom()); }

    void expectImage(const Cells& cells) const {
        EXPECT_EQ(cellsOf(desk.doc.picToUse.bitmap(), paint.colour), cells);
        EXPECT_EQ(cellsOf(desk.doc.picMask.bitmap(), paint.mask), cells);
    }

    ToolDesk desk;
    colours::PaintValues paint{};
};

TEST_P(PencilPaint, AClickPaintsExactlyItsCellInTheBitmapsAndTheView) {
    const ToolDesk before(GetParam().detail);
    desk.press(MouseButton::Left, {4, 5});
    const Cells changed = differing(desk.view.bitmap(), before.view.bitmap());
    const Cells square = viewSquare({4, 5}, desk.zoom());
    // std::includes needs both ranges sorted. With the next check, the paint's view colour may
    // stand on changed pixels alone; the centre pixel after that rules out an empty change.
    EXPECT_TRUE(std::includes(square.begin(), square.end(), changed.begin(), changed.end()));
    EXPECT_EQ(cellsOf(desk.view.bitmap(), paint.view), changed);
    EXPECT_EQ(desk.view.pixel(centreOf({4, 5})), paint.view);
    desk.release();
    expectImage({{4, 5}});
}

// Moves in one cell add nothing; the release adds the last cell, which lines leave out.
TEST_P(PencilPaint, AStrokeCoversEveryVisitedCellIncludingTheLast) {
    desk.press(MouseButton::Left, {2, 2});
    for (raster::Point cell : {raster::Point{4, 2}, {6, 2}, {6, 2}, {6, 6}, {3, 9}})
        desk.move(cell);
    desk.release();
    // The moves give three runs: along row 2, down column 6, and the diagonal from (6,6) through
    // (5,7) and (4,8). Its end (3,9) comes from the release.
    expectImage({{2, 2},
                 {3, 2},
                 {4, 2},
                 {5, 2},
                 {6, 2},
                 {6, 3},
                 {6, 4},
                 {6, 5},
                 {6, 6},
                 {5, 7},
                 {4, 8},
                 {3, 9}});
    EXPECT_EQ(desk.view.pixel(centreOf({3, 9})), paint.view);
}

TEST_P(PencilPaint, TheRightButtonPaintsItsOwnPaint) {
    // The right paint gets red and the flag the left one had, so the stored paint values still
    // apply; a stroke with the blue left paint would not match them.
    desk.paints = {kBlue, kRed, false, GetParam().transparent};
    desk.press(MouseButton::Right, {7, 1});
    desk.move({7, 3});
    desk.release();
    expectImage({{7, 1}, {7, 2}, {7, 3}});
}

TEST_P(PencilPaint, TheMiddleButtonPaintsNothing) {
    const ToolDesk before(GetParam().detail);
    desk.press(MouseButton::Middle, {4, 5});
    desk.move({8, 5});
    desk.release();
    EXPECT_EQ(desk.view.bitmap(), before.view.bitmap());
    expectImage({});
}

const PaintCase kPaintCases[] = {
    {"OpaqueZoom10", 0, false},
    {"TransparentZoom10", 0, true},
    {"OpaqueZoom8", 2, false},
    {"TransparentZoom8", 2, true},
};

INSTANTIATE_TEST_SUITE_P(Paints, PencilPaint, ::testing::ValuesIn(kPaintCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The left button holds the mouse captured, so moves arrive from beyond the view's edge.
TEST(Pencil, AStrokeLeavingTheViewIsClippedToTheImage) {
    ToolDesk desk(0);
    desk.controller.press(MouseButton::Left, false, 5, 35);
    // At zoom 10 coordinates are divided toward zero: x = -3 is still column 0, -15 is column -1
    // and -45 is column -4. The last move runs from (-1,3) to (2,3), of which columns 0 to 2 lie
    // in the image.
    desk.controller.move(false, -3, 35);
    desk.controller.move(false, -45, 35);
    desk.controller.move(false, -45, -15);
    desk.controller.move(false, -15, -15);
    desk.controller.move(false, -15, 35);
    desk.controller.move(false, 25, 35);
    desk.release();
    EXPECT_EQ(cellsOf(desk.doc.picToUse.bitmap(), kRed), (Cells{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(cellsOf(desk.doc.picMask.bitmap(), raster::kBlack), (Cells{{0, 3}, {1, 3}, {2, 3}}));
    // Skips the first call, made by the press, and takes one status per move, six in all.
    const std::vector<std::string> status(desk.host.calls.begin() + 1, desk.host.calls.begin() + 7);
    EXPECT_EQ(status, (std::vector<std::string>{"status X = 0 Y = 3", "status X = -4 Y = 3",
                                                "status X = -4 Y = -1", "status X = -1 Y = -1",
                                                "status X = -1 Y = 3", "status X = 2 Y = 3"}));
}

}  // namespace
}  // namespace kelvo::canvas::testing
