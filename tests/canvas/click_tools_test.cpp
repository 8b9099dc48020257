/*
 * Presses single cells with the colour picker, hot spot and text tools, and checks both the state
 * they leave and what they tell the host. ToolDesk supplies the document, the paints and a host
 * that records its calls as strings. The calls are compared in order, so a test clears the list or
 * takes a new desk before the press it is about.
 */
#include <gtest/gtest.h>

#include "tool_desk.h"

namespace kelvo::canvas::testing {
namespace {

struct PickCase {
    const char* name;
    MouseButton button;
    raster::Point cell;
    colours::Paints after;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

// Cell (7,8) is opaque blue, (9,9) transparent; the left paint starts as opaque red,
// the right one as opaque green.
class ColourPick : public ::testing::TestWithParam<PickCase> {};

// A paint taken is reported with the press.
TEST_P(ColourPick, TakesThePixelsColourOrItsTransparency) {
    ToolDesk desk(0, ToolId::ColourPicker);
    desk.paints = {kRed, kGreen, false, false};
    desk.doc.picToUse.setPixel({7, 8}, kBlue);
    desk.doc.picMask.setPixel({7, 8}, raster::kBlack);
    // Drops what setting up the desk may have recorded, leaving the press alone to be judged.
    desk.host.calls.clear();
    desk.press(GetParam().button, GetParam().cell);
    const colours::Paints& want = GetParam().after;
    EXPECT_EQ(desk.paints.leftColor, want.leftColor);
    EXPECT_EQ(desk.paints.rightColor, want.rightColor);
    EXPECT_EQ(desk.paints.leftIsBack, want.leftIsBack);
    EXPECT_EQ(desk.paints.rightIsBack, want.rightIsBack);
    // Derived from the case itself: if the expected paints equal the starting ones, as for the
    // middle button, the last call must not mention Paints.
    const bool taken = !(want == colours::Paints{kRed, kGreen, false, false});
    EXPECT_EQ(desk.host.calls.back().find("Paints") != std::string::npos, taken);
}

// A transparent pixel changes only the flag: LeftOnTransparent still expects red as the left
// colour, now with leftIsBack set.
const PickCase kPickCases[] = {
    {"LeftOnOpaque", MouseButton::Left, {7, 8}, {kBlue, kGreen, false, false}},
    {"LeftOnTransparent", MouseButton::Left, {9, 9}, {kRed, kGreen, true, false}},
    {"RightOnOpaque", MouseButton::Right, {7, 8}, {kRed, kBlue, false, false}},
    {"RightOnTransparent", MouseButton::Right, {9, 9}, {kRed, kGreen, false, true}},
    {"MiddlePicksNothing", MouseButton::Middle, {7, 8}, {kRed, kGreen, false, false}},
    {"OutsideTheImagePicksNothing", MouseButton::Left, {-1, 8}, {kRed, kGreen, false, false}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ColourPick, ::testing::ValuesIn(kPickCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ColourPicker, WithBothButtonsHeldTheLeftPaintPicks) {
    ToolDesk desk(0, ToolId::ColourPicker);
    desk.doc.picToUse.setPixel({7, 8}, kBlue);
    desk.doc.picMask.setPixel({7, 8}, raster::kBlack);
    desk.press(MouseButton::Left, {1, 1});
    // The left button was not released, so both count as held here. The checks expect both paints
    // to be opaque blue, the pixel under this second press.
    desk.press(MouseButton::Right, {7, 8});
    EXPECT_EQ(desk.paints.leftColor, kBlue);
    EXPECT_EQ(desk.paints.rightColor, kBlue);
    EXPECT_FALSE(desk.paints.leftIsBack);
    EXPECT_FALSE(desk.paints.rightIsBack);
}

TEST(HotSpot, AnyButtonSetsItAndReportsIt) {
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        // A new desk for each button, because the whole list of calls is compared below.
        ToolDesk desk(2, ToolId::HotSpot);
        desk.press(button, {30, 47});
        EXPECT_EQ((std::pair{desk.doc.hotSpotX, desk.doc.hotSpotY}), (std::pair{30, 47}));
        // A middle press holds no paint: it is a step at once.
        EXPECT_EQ(desk.host.calls, (std::vector<std::string>{button == MouseButton::Middle
                                                                 ? "report HotSpot Modified Steps"
                                                                 : "report HotSpot Modified"}));
    }
}

// A new text starts at the top-left cell wherever the click was; later clicks move it.
TEST(TextClick, TheFirstClickStartsATextAtTheOriginAndLaterOnesMoveIt) {
    ToolDesk desk(0, ToolId::Text);
    desk.press(MouseButton::Right, {4, 6});
    // Ends the first click, so that the next press counts as a later one.
    desk.release();
    EXPECT_TRUE(desk.editor.textActive);
    EXPECT_EQ((std::pair{desk.editor.textX, desk.editor.textY}), (std::pair{0, 0}));
    EXPECT_EQ(desk.host.calls.front(), "beginText");
    desk.host.calls.clear();
    desk.press(MouseButton::Middle, {10, 12});
    EXPECT_TRUE(desk.editor.textActive);
    EXPECT_EQ((std::pair{desk.editor.textX, desk.editor.textY}), (std::pair{10, 12}));
    // The full list is compared: moving the text renders it again and must not begin another.
    EXPECT_EQ(desk.host.calls, (std::vector<std::string>{"RenderText"}));
}

}  // namespace
}  // namespace kelvo::canvas::testing
