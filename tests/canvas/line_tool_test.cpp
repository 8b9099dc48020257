/*
 * Drives the line tool through press, move and release on an in-memory desk. The first group of
 * tests checks the cells written to the colour bitmap and the mask, once with an opaque paint and
 * once with a transparent one. The second checks the inverted band shown on the view during the
 * drag, by drawing the expected band separately on a copy of the starting view and comparing whole
 * bitmaps. That group runs at two zooms, and also covers a second press during a drag and a middle
 * press.
 */
#include <gtest/gtest.h>

#include "canvas/cell_points.h"
#include "colours/paints.h"
#include "tool_desk.h"

namespace kelvo::canvas::testing {
namespace {

// `line` is a set, so its cells may be listed in either direction. `moves` may be empty, which
// makes the press cell the end as well.
struct LineCase {
    const char* name;
    raster::Point start;
    std::vector<raster::Point> moves;
    bool shiftAtRelease;
    Cells line;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineDraw : public ::testing::TestWithParam<LineCase> {};

// Both end cells belong to the line, for an opaque paint on the transparent black image
// and for a transparent one on an opaque white image.
TEST_P(LineDraw, WritesThePaintFromStartToEndBothIncluded) {
    const LineCase& c = GetParam();
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        // A new desk for each pass, so cells painted in the opaque pass cannot be counted in the
        // transparent one.
        ToolDesk desk(0, ToolId::Line);
        desk.paints.leftIsBack = transparent;
        // The checks below search the whole image for the paint's values, so the background must
        // hold neither of them. The desk's own mask starts white, hence the change to an opaque
        // image for the transparent paint.
        if (transparent)
            desk.fillOpaque(raster::kWhite);
        const colours::PaintValues paint = colours::leftPaint(desk.paints, desk.editor.backColor);
        desk.press(MouseButton::Left, c.start);
        for (raster::Point cell : c.moves) desk.move(cell);
        desk.release(c.shiftAtRelease);
        EXPECT_EQ(cellsOf(desk.doc.picToUse.bitmap(), paint.colour), c.line);
        EXPECT_EQ(cellsOf(desk.doc.picMask.bitmap(), paint.mask), c.line);
    }
}

// In ShiftAtTheRelease the drag covers 4 cells across and 2 down; the shorter distance counts both
// ways, so the line ends at (12,12). In EndBeyondTheImage the end is at x = -3, and only the cells
// from x = 0 on can be written.
const LineCase kLineCases[] = {
    {"Horizontal",
     {2, 3},
     {{5, 3}, {8, 3}},
     false,
     {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}}},
    {"DiagonalUpLeft", {8, 8}, {{4, 4}}, false, {{8, 8}, {7, 7}, {6, 6}, {5, 5}, {4, 4}}},
    {"OnlyTheLastMoveCounts", {3, 3}, {{9, 3}, {3, 6}}, false, {{3, 3}, {3, 4}, {3, 5}, {3, 6}}},
    {"PressAndReleaseInOneCell", {5, 5}, {}, false, {{5, 5}}},
    {"ShiftAtTheRelease", {10, 10}, {{14, 12}}, true, {{10, 10}, {11, 11}, {12, 12}}},
    {"EndBeyondTheImage", {2, 1}, {{-3, 1}}, false, {{0, 1}, {1, 1}, {2, 1}}},
};

// GoogleTest appends the returned name to the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LineDraw, ::testing::ValuesIn(kLineCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The parameter is the desk's detail, which decides the zoom and with it the width of the band.
class LineBand : public ::testing::TestWithParam<int> {
  protected:
    LineBand() : desk(GetParam(), ToolId::Line) {
        // The desk's plain grey is replaced by a pattern, so a band removed by painting a fixed
        // colour would not match. The casts wrap at 256: at x = 86 the red level is 258 - 256 = 2.
        raster::Bitmap& view = desk.view.bitmap();
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x)
                view.setPixel(
                    x, y,
                    raster::rgb(std::uint8_t(x * 3), std::uint8_t(y * 5), std::uint8_t(x ^ y)));
        original = view;
    }

    // The original view with one inverted band from the start to `end`.
    raster::Bitmap withBand(raster::Point start, raster::Point end) const {
        // The pen is one cell wide and runs between cell centres, so the band's width follows the
        // zoom.
        raster::Canvas expected(original);
        expected.pen() = raster::Pen{raster::kBlack, raster::PenMode::Not, desk.zoom()};
        expected.moveTo(viewCentre(start, desk.zoom()));
        expected.lineTo(viewCentre(end, desk.zoom()));
        return expected.bitmap();
    }

    ToolDesk desk;
    raster::Bitmap original;
};

// `cell` is where the pointer goes and `end` is where the band must end; they differ when shift
// straightens the line.
struct BandMove {
    raster::Point cell;
    bool shift;
    raster::Point end;
    const char* hint;
};

// Each move removes the band before it, so only the latest band is ever on the view.
TEST_P(LineBand, OnlyTheLatestBandIsShown) {
    // With shift, (10,6) lies 7 across and 2 down from (3,4), so the band goes flat and ends at
    // (10,4). (11,12) is 8 away both ways, already a diagonal, and stays as it is.
    const BandMove moves[] = {
        {{3, 4}, false, {3, 4}, "hint |From(3,4) To(3,4)"},
        {{10, 4}, false, {10, 4}, "hint |From(3,4) To(10,4)"},
        {{10, 6}, true, {10, 4}, "hint |From(3,4) To(10,4)"},
        {{10, 12}, false, {10, 12}, "hint |From(3,4) To(10,12)"},
        {{11, 12}, true, {11, 12}, "hint |From(3,4) To(11,12)"},
        {{3, 12}, false, {3, 12}, "hint |From(3,4) To(3,12)"},
    };
    // A press alone draws no band; the view has to equal the original until the first move.
    desk.press(MouseButton::Left, {3, 4});
    EXPECT_EQ(desk.view.bitmap(), original);
    EXPECT_EQ(desk.host.calls,
              (std::vector<std::string>{"CommitSelection", "hint |From(3,4)", "report Modified"}));
    for (const BandMove& m : moves) {
        SCOPED_TRACE(m.hint);
        desk.move(m.cell, m.shift);
        EXPECT_EQ(desk.view.bitmap(), withBand({3, 4}, m.end));
        EXPECT_EQ(desk.host.calls.back(), m.hint);
    }
    desk.release();
    // The release leaves the last band on the view, since nothing on this desk recomposes it.
    EXPECT_EQ(desk.view.bitmap(), withBand({3, 4}, {3, 12}));
    EXPECT_EQ(desk.host.calls.at(desk.host.calls.size() - 2), "hint |Draw straight line.");
    EXPECT_EQ(desk.host.calls.back(), "report Pixels Mask Steps");
}

// A press of the other button starts the line again; the earlier band stays until the
// release recomposes the view.
TEST_P(LineBand, ASecondPressStartsANewBand) {
    desk.press(MouseButton::Left, {2, 2});
    desk.move({6, 2});
    const raster::Bitmap firstBand = desk.view.bitmap();
    desk.press(MouseButton::Right, {6, 2});
    desk.move({6, 9});
    // The second band is inverted over the first, not over the original, so pixels both bands
    // cover near (6,2) are inverted twice and return to their first value.
    raster::Canvas expected(firstBand);
    expected.pen() = raster::Pen{raster::kBlack, raster::PenMode::Not, desk.zoom()};
    expected.moveTo(viewCentre({6, 2}, desk.zoom()));
    expected.lineTo(viewCentre({6, 9}, desk.zoom()));
    EXPECT_EQ(desk.view.bitmap(), expected.bitmap());
}

// Red is the desk's left paint and the image starts black, so finding no red cell shows that no
// line was drawn with it.
TEST_P(LineBand, AMiddlePressStartsNoLine) {
    desk.press(MouseButton::Middle, {2, 2});
    desk.move({6, 2});
    desk.release();
    EXPECT_EQ(desk.view.bitmap(), original);
    EXPECT_TRUE(cellsOf(desk.doc.picToUse.bitmap(), kRed).empty());
    EXPECT_EQ(std::count(desk.host.calls.begin(), desk.host.calls.end(), "CommitSelection"), 0);
}

// Detail 0 gives a zoom of 10 and detail 2 a zoom of 8.
INSTANTIATE_TEST_SUITE_P(Zooms, LineBand, ::testing::Values(0, 2),
                         [](const auto& p) { return "Detail" + std::to_string(p.param); });

}  // namespace
}  // namespace kelvo::canvas::testing
