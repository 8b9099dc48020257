/*
 * Checks the rules of press, move and release that hold whichever tool is active: the button
 * flags, the reports sent to listeners, the grouping of a stroke into one undo step, and the cell
 * shown in the status. Most tests loop over the tools and build a new desk for each, then read the
 * mouse state, the edit steps and the host's ordered call log. Reports about the pointer's cell
 * alone are missing from that log and are read from a separate counter.
 */
#include <gtest/gtest.h>

#include "tool_desk.h"

namespace kelvo::canvas::testing {
namespace {

// These are the tools offered to the user; ToolId::Filler is left out. A new tool has to be added
// here to be covered by the loops below.
const ToolId kTools[] = {ToolId::Select, ToolId::Text,         ToolId::Line,
                         ToolId::Pencil, ToolId::ColourPicker, ToolId::HotSpot};
const MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

// The count is limited to the log's length, so a short log is returned whole. On an empty log the
// result is empty, and the callers' at(0) throws, which fails the test.
std::vector<std::string> lastCalls(const RecordingHost& host, std::size_t n) {
    const std::size_t count = std::min(n, host.calls.size());
    return {host.calls.end() - std::ptrdiff_t(count), host.calls.end()};
}

TEST(MouseProtocol, EveryPressMarksModifiedSetsItsFlagAndIsReported) {
    for (ToolId tool : kTools) {
        for (MouseButton button : kButtons) {
            SCOPED_TRACE(::testing::Message() << "tool " << int(tool) << " button " << int(button));
            // Flags stay set until a release, so a shared desk would carry one button's flag into
            // the next check.
            ToolDesk desk(0, tool);
            desk.press(button, {3, 4});
            EXPECT_TRUE(desk.steps.modified());
            EXPECT_EQ(desk.mouse.leftDown, button == MouseButton::Left);
            EXPECT_EQ(desk.mouse.rightDown, button == MouseButton::Right);
            // The press position is kept in image cells, not view pixels: at zoom 10 the event
            // arrives at (39,49) and must be stored as (3,4).
            EXPECT_EQ((std::pair{desk.mouse.downX, desk.mouse.downY}), (std::pair{3, 4}));
            // rfind with position 0 only tests the start of the text. The kind is searched for
            // separately because the report may name others beside it.
            EXPECT_EQ(lastCalls(desk.host, 1).at(0).rfind("report", 0), 0u);
            EXPECT_NE(lastCalls(desk.host, 1).at(0).find("Modified"), std::string::npos);
        }
    }
}

// What the moves and the release painted is one report, the release's, with the step made.
TEST(MouseProtocol, ReleaseClearsBothFlagsAndReportsWhatTheStrokePainted) {
    for (ToolId tool : kTools) {
        SCOPED_TRACE(::testing::Message() << "tool " << int(tool));
        ToolDesk desk(0, tool);
        desk.press(MouseButton::Left, {3, 4});
        desk.press(MouseButton::Right, {5, 4});
        desk.move({8, 4});
        // Dropping the calls of the presses and the move leaves just what the release causes.
        desk.host.calls.clear();
        desk.release();
        EXPECT_FALSE(desk.mouse.leftDown);
        EXPECT_FALSE(desk.mouse.rightDown);
        const bool paints = tool == ToolId::Pencil || tool == ToolId::Line;
        std::vector<std::string> reports;
        // Tools that are neither painting tools nor HotSpot leave the list empty, so for them a
        // report at the release is a failure.
        if (paints)
            reports = {"report Pixels Mask Steps"};
        else if (tool == ToolId::HotSpot)
            reports = {"report Steps"};
        std::vector<std::string> made;
        // Hints and selection calls may also be logged at the release; they are not part of this
        // check.
        for (const std::string& call : desk.host.calls)
            if (call.rfind("report", 0) == 0)
                made.push_back(call);
        EXPECT_EQ(made, reports);
    }
}

// The middle button holds no paint, so its press is a step at once.
TEST(MouseProtocol, EveryPressToReleaseIsOneStep) {
    for (ToolId tool : kTools) {
        SCOPED_TRACE(::testing::Message() << "tool " << int(tool));
        ToolDesk desk(0, tool);
        desk.press(MouseButton::Left, {3, 4});
        EXPECT_TRUE(desk.steps.pressHeld());
        // A second button pressed during the stroke must not close the step or open another.
        desk.press(MouseButton::Right, {5, 4});
        desk.move({6, 6});
        EXPECT_TRUE(desk.steps.pressHeld());
        desk.release();
        EXPECT_FALSE(desk.steps.pressHeld());
        // At most one, not exactly one, because some tools change nothing in a stroke like this.
        EXPECT_LE(desk.history.stepCount(), 1u);
        desk.press(MouseButton::Middle, {7, 7});
        EXPECT_FALSE(desk.steps.pressHeld());
    }
}

// `x` and `y` are view pixels and go straight to the controller, as ToolDesk::move would turn
// cells into positions of its own choice.
struct StatusCase {
    int detail;
    int x;
    int y;
    const char* status;
};

TEST(MouseProtocol, MoveShowsTheCellTruncatingTowardZero) {
    // At zoom 10, -9 gives 0 where rounding down would give -1, and -15 gives -1. Positions past
    // the far edge are not limited to the image: 400 shows as 40.
    const StatusCase cases[] = {
        {0, 0, 0, "X = 0 Y = 0"},    {0, 35, 175, "X = 3 Y = 17"},   {0, -3, -9, "X = 0 Y = 0"},
        {0, 5, -15, "X = 0 Y = -1"}, {0, -25, 319, "X = -2 Y = 31"}, {0, 320, 400, "X = 32 Y = 40"},
        {2, 383, 8, "X = 47 Y = 1"}, {2, -7, -8, "X = 0 Y = -1"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.status);
        ToolDesk desk(c.detail);
        desk.controller.move(false, c.x, c.y);
        // Comparing the whole log also proves that a move without a button logs nothing but the
        // status.
        EXPECT_EQ(desk.host.calls, std::vector<std::string>{std::string("status ") + c.status});
        EXPECT_EQ(desk.reports.cellReports, 1);
    }
}

// What reads the cell under the pointer follows the report, which tells each new cell once.
TEST(MouseProtocol, ThePointerGoingOverAnotherCellIsReported) {
    ToolDesk desk(0);
    const int zoom = desk.zoom();
    desk.controller.move(false, 0, 0);
    // The far corner of cell (0,0) is still the same cell, so the count stays at 1; one pixel
    // further right begins cell (1,0).
    desk.controller.move(false, zoom - 1, zoom - 1);
    EXPECT_EQ(desk.reports.cellReports, 1);
    desk.controller.move(false, zoom, zoom - 1);
    EXPECT_EQ(desk.reports.cellReports, 2);
    // This press enters a new cell, but its report carries other kinds too, so the recorder logs
    // it as text and leaves the counter at 2. The move to (2,1) makes it 3.
    desk.press(MouseButton::Left, {1, 1});
    desk.move({2, 1});
    EXPECT_EQ(desk.reports.cellReports, 3) << "the press's own report names the cell";
}

TEST(MouseProtocol, MovesWithoutAButtonPaintNothing) {
    for (ToolId tool : {ToolId::Pencil, ToolId::Line}) {
        ToolDesk desk(0, tool);
        // A second desk with the same set-up gives the expected bitmaps, so the test needs no
        // knowledge of the starting colours.
        const ToolDesk untouched(0, tool);
        desk.move({2, 2});
        desk.move({9, 6});
        desk.release();
        EXPECT_EQ(desk.doc.picToUse.bitmap(), untouched.doc.picToUse.bitmap());
        EXPECT_EQ(desk.doc.picMask.bitmap(), untouched.doc.picMask.bitmap());
        EXPECT_EQ(desk.view.bitmap(), untouched.view.bitmap());
    }
}

TEST(MouseProtocol, WithBothButtonsHeldTheLeftPaintIsUsed) {
    for (ToolId tool : {ToolId::Pencil, ToolId::Line}) {
        SCOPED_TRACE(int(tool));
        ToolDesk desk(0, tool);
        desk.press(MouseButton::Left, {2, 2});
        desk.press(MouseButton::Right, {5, 2});
        desk.move({7, 2});
        desk.release();
        // The second press restarts the stroke at (5,2). The pencil keeps the cell of the first
        // press but does not join the two, so x = 3 and x = 4 stay empty; the line loses its first
        // start altogether.
        const Cells painted = tool == ToolId::Pencil ? Cells{{2, 2}, {5, 2}, {6, 2}, {7, 2}}
                                                     : Cells{{5, 2}, {6, 2}, {7, 2}};
        EXPECT_EQ(cellsOf(desk.doc.picToUse.bitmap(), kRed), painted);
        EXPECT_TRUE(cellsOf(desk.doc.picToUse.bitmap(), kBlue).empty());
    }
}

}  // namespace
}  // namespace kelvo::canvas::testing
