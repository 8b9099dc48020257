#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "canvas/ui/view_widget.h"
#include "frame_fixture.h"
#include "raster/alpha_blend.h"

namespace kelvo::testing {
namespace {

using ui::CommandId;

constexpr raster::Colour kRed = raster::rgb(255, 0, 0);

// An image of 32 bits in a document window, painted and pasted on through the real widgets.
// The document opens no such file yet, so its image is set in place as opening one leaves it:
// transparent black.
class AlphaImageTest : public FrameTest {
  protected:
    ui::TChildForm* doc = nullptr;

    void SetUp() override {
        start();
        doc = newDocument(0, 0, home("a.ico"));
        const auto changing = doc->session().changes().scope();
        raster::Bitmap colour(32, 32, 32);
        colour.fill(colour.bounds(), raster::kBlack, 0);
        doc->document().format.bitCount = 32;
        doc->document().picToUse.setBitmap(std::move(colour));
    }
    raster::Argb at(int x, int y) const {
        return doc->document().picToUse.bitmap().argbPixel(x, y);
    }
    void click(raster::Point cell) {
        QWidget* view = doc->viewWidget();
        const int zoom = doc->document().format.zoom;
        const QPoint p(cell.x * zoom + zoom / 2, cell.y * zoom + zoom / 2);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, p, view->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        }
        settle();
    }
    void run(CommandId id) {
        frame->commands().action(id)->trigger();
        settle();
    }
};

TEST_F(AlphaImageTest, APaintOfAnyAlphaIsPaintedAndShownOverTheBackground) {
    ui.answerColour(0x80FF0000);
    QTest::mouseDClick(frame->findChild<QLabel*>("FColorPanel"), Qt::LeftButton);
    click({2, 3});
    EXPECT_EQ(at(2, 3), raster::argb(kRed, 0x80));
    EXPECT_EQ(at(3, 3), 0u);
    const int zoom = doc->document().format.zoom;
    EXPECT_EQ(doc->viewPicture().pixel({2 * zoom + 5, 3 * zoom + 5}),
              raster::blendOver(raster::argb(kRed, 0x80), frame->editor().backColor));
    run(CommandId::Undo);
    EXPECT_EQ(at(2, 3), 0u);
}

// A copy keeps the alpha on the clipboard; pasted back and stamped, every pixel is as it was.
// Another program's picture with transparent pixels pastes with them.
TEST_F(AlphaImageTest, CopyAndPasteKeepEveryPixelsAlpha) {
    doc->document().picToUse.bitmap().setPixel(4, 5, kRed, 0x40);
    doc->document().picMask.bitmap().setPixel(4, 5, raster::kBlack);
    const raster::Bitmap before = doc->document().picToUse.bitmap();
    run(CommandId::SelectAll);
    run(CommandId::Copy);
    const std::optional<raster::Bitmap>& copied = ui.memoryClipboard().content();
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(copied->argbPixel(4, 5), raster::argb(kRed, 0x40));
    run(CommandId::Paste);
    frame->EscapeKey();
    settle();
    EXPECT_EQ(doc->document().picToUse.bitmap(), before);

    raster::Bitmap offered(2, 1, 32);
    offered.setPixel(0, 0, raster::rgb(0, 0, 255), 0xC0);
    offered.setPixel(1, 0, raster::rgb(0, 255, 0), 0);
    ui.memoryClipboard().setBitmap(offered);
    run(CommandId::Paste);
    frame->EscapeKey();
    settle();
    EXPECT_EQ(at(0, 0), raster::argb(raster::rgb(0, 0, 255), 0xC0));
    EXPECT_EQ(at(1, 0), 0u);  // transparent, so what was there stays
}

}  // namespace
}  // namespace kelvo::testing
