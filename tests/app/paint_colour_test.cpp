#include <QLabel>
#include <QTest>

#include "frame_fixture.h"

namespace kelvo::testing {
namespace {

using platform::Question;

// A paint panel double-clicked asks for any colour on images without a palette, with its alpha
// at 32 bits; images with a palette keep to their palette's colours.
class PaintColourTest : public FrameTest {
  protected:
    ui::TChildForm* doc = nullptr;

    void SetUp() override {
        start();
        doc = newDocument(0, 0, home("c.ico"));
        ui.clearQuestions();
    }
    // The document's colour bitmap at another depth, as an image of that depth has it.
    void holdBits(int bits) { doc->document().picToUse.setBitmap(raster::Bitmap(32, 32, bits)); }
    QLabel* panel(const char* name) const { return frame->findChild<QLabel*>(name); }
    void doubleClick(const char* name) {
        QTest::mouseDClick(panel(name), Qt::LeftButton);
        settle();
    }
    const colours::Paints& paints() { return doc->paints(); }
};

TEST_F(PaintColourTest, ImagesWithAPaletteAskNothing) {
    const colours::Paints before = paints();
    doubleClick("FColorPanel");
    doubleClick("BColorPanel");
    EXPECT_TRUE(ui.questions().empty());
    EXPECT_EQ(paints(), before);
}

TEST_F(PaintColourTest, At32BitsEachButtonTakesAnyColourWithItsAlpha) {
    holdBits(32);
    ui.answerColour(0x80FF0000);  // red at half alpha
    doubleClick("FColorPanel");
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.lastQuestion().type, Question::Type::Colour);
    EXPECT_EQ(ui.lastQuestion().colour, (platform::ColourRequest{0xFF000000, true}));
    EXPECT_EQ(paints().leftColor, raster::rgb(255, 0, 0));
    EXPECT_EQ(paints().leftAlpha, 0x80);
    EXPECT_FALSE(paints().leftIsBack);
    EXPECT_EQ(panel("FColorPanel")->accessibleName(), "Left color: R=255, G=0, B=0, alpha 128");
    EXPECT_EQ(panel("FColorPanel")->text(), "128");

    // The transparent paint starts the dialog at alpha 0; a colour of alpha 0 stays it.
    ui.answerColour(0x0000FF00);
    doubleClick("BColorPanel");
    EXPECT_EQ(ui.lastQuestion().colour.current, 0x00000000u);
    EXPECT_TRUE(paints().rightIsBack);
    EXPECT_EQ(panel("BColorPanel")->text(), "B");

    // Cancelled, the paint stays.
    ui.answerColour(std::nullopt);
    doubleClick("FColorPanel");
    EXPECT_EQ(ui.lastQuestion().colour.current, 0x80FF0000u);
    EXPECT_EQ(paints().leftColor, raster::rgb(255, 0, 0));
    EXPECT_EQ(paints().leftAlpha, 0x80);
}

TEST_F(PaintColourTest, At24BitsTheColourIsOpaque) {
    holdBits(24);
    ui.answerColour(0xFF00FF00);
    doubleClick("BColorPanel");
    EXPECT_EQ(ui.lastQuestion().colour, (platform::ColourRequest{0x00000000, false}));
    EXPECT_EQ(paints().rightColor, raster::rgb(0, 255, 0));
    EXPECT_EQ(paints().rightAlpha, 0xFF);
    EXPECT_FALSE(paints().rightIsBack);
    EXPECT_EQ(panel("BColorPanel")->accessibleName(), "Right color: R=0, G=255, B=0");
    EXPECT_EQ(panel("BColorPanel")->text(), "");
}

}  // namespace
}  // namespace kelvo::testing
