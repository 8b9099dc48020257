/*
 * Checks the rectangular selection from the drag to the request to lift the block. The tool asks
 * its window to do the selecting, so the tests read the recorded calls for the block's position
 * and size, and compare view bitmaps for the outline drawn during the drag.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tool_desk.h"

namespace kelvo::canvas::testing {
namespace {

// The outline from (2,2) to `end` after the given earlier moves.
raster::Bitmap outlineAfter(const std::vector<raster::Point>& earlier, raster::Point end) {
    // Each call uses its own desk, so two results differ only through the moves given.
    ToolDesk desk(0, ToolId::Select);
    desk.press(MouseButton::Right, {2, 2});
    for (raster::Point cell : earlier) desk.move(cell);
    desk.move(end);
    return desk.view.bitmap();
}

bool called(const ToolDesk& desk, const std::string& call) {
    return std::find(desk.host.calls.begin(), desk.host.calls.end(), call) != desk.host.calls.end();
}

TEST(SelectTool, ADragAsksTheWindowForEachStepInTurn) {
    ToolDesk desk(0, ToolId::Select);
    desk.press(MouseButton::Left, {9, 9});
    desk.move({5, 3});
    desk.release();
    // The hint gives the distance between the corners, 4x6, while the lifted block counts both end
    // cells: 9 - 5 + 1 = 5 wide and 9 - 3 + 1 = 7 high.
    const std::vector<std::string> expected = {
        "CommitSelection",       "hint |From(9,9)",
        "report Modified",       "status X = 5 Y = 3",
        "dropSelection",         "hint |From(9,9) To(5,3)   Size 4x6",
        "liftSelection 5,3 5x7", "hint |Draw rectangular selection.",
    };
    std::vector<std::string> calls = desk.host.calls;
    // Later calls are cut off and not compared. A log that is too short is filled with empty
    // strings and so fails.
    calls.resize(expected.size());
    EXPECT_EQ(calls, expected);
}

TEST(SelectTool, TheOutlineCoversTheBorderCellsAndTheNextMoveRemovesIt) {
    const ToolDesk untouched(0, ToolId::Select);
    const raster::Bitmap outline = outlineAfter({}, {6, 4});
    const Cells changed = differing(untouched.view.bitmap(), outline);
    for (int y = 2; y <= 4; ++y) {
        for (int x = 2; x <= 6; ++x) {
            const bool border = x == 2 || x == 6 || y == 2 || y == 4;
            // The pixel sampled is the middle of the cell at zoom 10.
            EXPECT_EQ(changed.count({x * 10 + 5, y * 10 + 5}), border ? 1u : 0u) << x << "," << y;
        }
    }
    EXPECT_EQ(changed.count({75, 35}), 0u);
    EXPECT_EQ(outlineAfter({{6, 4}, {9, 9}}, {3, 7}), outlineAfter({}, {3, 7}));
}

TEST(SelectTool, ShiftAtTheReleaseSquaresTheLiftedBlock) {
    ToolDesk desk(0, ToolId::Select);
    desk.press(MouseButton::Left, {5, 5});
    desk.move({3, 12});
    desk.release(true);
    // The drag goes 2 left and 7 down; the shorter distance counts both ways, so the block spans x
    // 3 to 5 and y 5 to 7.
    EXPECT_TRUE(called(desk, "liftSelection 3,5 3x3"));
}

TEST(SelectTool, TheMiddleButtonSelectsNothing) {
    ToolDesk desk(0, ToolId::Select);
    desk.press(MouseButton::Middle, {5, 5});
    desk.move({8, 8});
    desk.release();
    // The capital S matches the three selection calls but not the hint "Draw rectangular
    // selection."
    for (const std::string& call : desk.host.calls)
        EXPECT_EQ(call.find("Selection"), std::string::npos) << call;
}

}  // namespace
}  // namespace kelvo::canvas::testing
