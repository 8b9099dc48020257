#include <gtest/gtest.h>

#include "canvas/composition.h"
#include "canvas/text_pictures.h"
#include "colours/paints.h"
#include "raster/alpha_blend.h"
#include "tool_desk.h"

namespace kelvo::canvas::testing {
namespace {

constexpr std::uint8_t kHalf = 0x80;

// The desk's document as an image of `size` pixels at `bits` bits and `zoom`, its colour
// bitmap transparent black and its mask white, as a new image of that depth comes to the tools.
void holdImage(ToolDesk& desk, int size, int bits, int zoom) {
    desk.doc.format.imageSize = size;
    desk.doc.format.bitCount = std::uint8_t(bits);
    desk.doc.format.setZoom(zoom);
    raster::Bitmap colour(size, size, bits);
    colour.fill(colour.bounds(), raster::kBlack, 0);
    desk.doc.picToUse.setBitmap(std::move(colour));
    desk.doc.picMask.setBitmap(raster::Bitmap(size, size, 1));
    desk.doc.picMask.bitmap().fill(raster::kWhite);
    desk.view.setBitmap(raster::Bitmap(size * zoom, size * zoom, 32));
    desk.view.takeDirty();
}

// Images without a palette: 24 bits with their mask as the palette images have it, 32 bits
// by alpha alone over the background.
TEST(AnyDepthComposition, ThirtyTwoBitsBlendByAlphaAndTwentyFourUseTheMask) {
    ToolDesk desk(0);
    holdImage(desk, 20, 32, 3);
    raster::Bitmap& colour = desk.doc.picToUse.bitmap();
    colour.setPixel(1, 0, kRed);
    colour.setPixel(2, 0, kRed, kHalf);
    colour.setPixel(3, 0, kBlue, 0);                 // transparent, whatever its colour
    desk.doc.picMask.bitmap().fill(raster::kBlack);  // a mask that disagrees is not looked at
    const raster::Bitmap cells = composeCells(desk.doc, raster::kWhite, nullptr);
    EXPECT_EQ(cells.pixel(1, 0), kRed);
    EXPECT_EQ(cells.pixel(2, 0), raster::rgb(0xFF, 0x7F, 0x7F));
    EXPECT_EQ(cells.pixel(3, 0), raster::kWhite);
    EXPECT_EQ(cells.pixel(0, 0), raster::kWhite);

    holdImage(desk, 20, 24, 3);
    desk.doc.picToUse.bitmap().setPixel(1, 0, raster::rgb(1, 2, 3));
    desk.doc.picMask.bitmap().setPixel(1, 0, raster::kBlack);
    desk.doc.picToUse.bitmap().setPixel(2, 0, kBlue);  // transparent, over the background
    const raster::Bitmap rgb = composeCells(desk.doc, kGreen, nullptr);
    EXPECT_EQ(rgb.pixel(1, 0), raster::rgb(1, 2, 3));
    EXPECT_EQ(rgb.pixel(2, 0), kGreen | kBlue);
    EXPECT_EQ(rgb.pixel(0, 0), kGreen);
}

// A text on an image of 32 bits: its pixels take the paint with its alpha, or alpha 0 for
// the transparent paint; every other pixel keeps its own.
TEST(AnyDepthText, TheTextsPixelsTakeThePaintsAlphaAndTheOthersKeepTheirs) {
    ToolDesk desk(0);
    holdImage(desk, 16, 32, 4);
    raster::Bitmap& image = desk.doc.picToUse.bitmap();
    image.setPixel(9, 9, kBlue, 0x40);
    TextPictures pictures{raster::Bitmap(16, 16, 24), raster::Bitmap(16, 16, 24)};
    pictures.shape.fill(raster::kWhite);
    pictures.shape.setPixel(2, 3, raster::kBlack);
    pictures.colour.setPixel(2, 3, kRed);

    applyTextPictures(desk.doc, pictures, false, kHalf);
    EXPECT_EQ(image.argbPixel(2, 3), raster::argb(kRed, kHalf));
    EXPECT_EQ(desk.doc.picMask.pixel({2, 3}), raster::kBlack);
    EXPECT_EQ(image.argbPixel(9, 9), raster::argb(kBlue, 0x40));
    EXPECT_EQ(image.argbPixel(0, 0), 0u);

    // Pending, the text shows as stamping will leave it, over the background.
    desk.doc.picToUse.bitmap().setPixel(2, 3, kBlue, 0xFF);
    const TextOverlay pending{pictures.shape, pictures.colour, kHalf};
    const raster::Bitmap cells = composeCells(desk.doc, raster::kWhite, &pending);
    EXPECT_EQ(cells.pixel(2, 3), raster::blendOver(raster::argb(kRed, kHalf), raster::kWhite));
    EXPECT_EQ(cells.pixel(9, 9), raster::blendOver(raster::argb(kBlue, 0x40), raster::kWhite));

    applyTextPictures(desk.doc, pictures, true, kHalf);
    EXPECT_EQ(image.argbPixel(2, 3), 0u);
    EXPECT_EQ(desk.doc.picMask.pixel({2, 3}), raster::kWhite);
    EXPECT_EQ(image.argbPixel(9, 9), raster::argb(kBlue, 0x40));
}

struct DepthCase {
    const char* name;
    int size, bits, zoom;
};

void PrintTo(const DepthCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolsAtEveryDepth : public ::testing::TestWithParam<DepthCase> {
  protected:
    ToolsAtEveryDepth() : desk(0) {
        holdImage(desk, GetParam().size, GetParam().bits, GetParam().zoom);
        desk.paints.leftAlpha = kHalf;
    }
    bool withAlpha() const { return GetParam().bits == 32; }
    raster::Argb painted() const { return raster::argb(kRed, withAlpha() ? kHalf : 0xFF); }
    raster::Argb at(int x, int y) const { return desk.doc.picToUse.bitmap().argbPixel(x, y); }

    ToolDesk desk;
};

TEST_P(ToolsAtEveryDepth, ThePencilPaintsItsColourWithItsAlphaAndTheViewShowsItBlended) {
    const int last = GetParam().size - 1;
    desk.press(MouseButton::Left, {0, 1});
    desk.move({last, 1});
    const raster::Colour shown = raster::blendOver(painted(), kGreen);
    EXPECT_EQ(
        desk.view.pixel({desk.zoom() * last + desk.zoom() / 2, desk.zoom() + desk.zoom() / 2}),
        shown);
    desk.release();
    for (int x = 0; x <= last; ++x) {
        ASSERT_EQ(at(x, 1), painted()) << x;
        ASSERT_EQ(desk.doc.picMask.pixel({x, 1}), raster::kBlack) << x;
    }
    EXPECT_EQ(at(0, 0), raster::argb(raster::kBlack, withAlpha() ? 0 : 0xFF));

    // The stroke is one step at every depth: undone, the image is as it was, and redone again.
    const raster::Bitmap stroke = desk.doc.picToUse.bitmap();
    desk.steps.undo();
    EXPECT_EQ(at(0, 1), raster::argb(raster::kBlack, withAlpha() ? 0 : 0xFF));
    EXPECT_EQ(desk.doc.picMask.pixel({0, 1}), raster::kWhite);
    desk.steps.redo();
    EXPECT_EQ(desk.doc.picToUse.bitmap(), stroke);

    // The transparent paint: alpha 0 at 32 bits, the mask's white on every depth.
    desk.paints.rightIsBack = true;
    desk.press(MouseButton::Right, {3, 1});
    desk.release();
    EXPECT_EQ(desk.doc.picMask.pixel({3, 1}), raster::kWhite);
    EXPECT_EQ(at(3, 1), withAlpha() ? 0u : raster::argb(raster::kBlack, 0xFF));
}

TEST_P(ToolsAtEveryDepth, TheLineDrawsWithTheAlphaAndThePickerPicksIt) {
    ToolDesk& d = desk;
    d.editor.tool = ToolId::Line;
    d.press(MouseButton::Left, {1, 2});
    d.move({9, 2});
    d.release();
    for (int x = 1; x <= 9; ++x) ASSERT_EQ(at(x, 2), painted()) << x;

    d.editor.tool = ToolId::ColourPicker;
    d.paints = {};
    d.press(MouseButton::Right, {5, 2});
    d.release();
    EXPECT_EQ(d.paints.rightColor, kRed);
    EXPECT_EQ(d.paints.rightAlpha, withAlpha() ? kHalf : 0xFF);
    EXPECT_FALSE(d.paints.rightIsBack);
    d.press(MouseButton::Left, {5, 5});
    d.release();
    EXPECT_EQ(d.paints.leftIsBack, true);
}

std::string depthCaseName(const ::testing::TestParamInfo<DepthCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Table, ToolsAtEveryDepth,
                         ::testing::Values(DepthCase{"Size16At32BitsZoom16", 16, 32, 16},
                                           DepthCase{"Size256At32BitsZoom2", 256, 32, 2},
                                           DepthCase{"Size24At24BitsZoom3", 24, 24, 3},
                                           DepthCase{"Size48At24BitsZoom8", 48, 24, 8}),
                         depthCaseName);

}  // namespace
}  // namespace kelvo::canvas::testing
