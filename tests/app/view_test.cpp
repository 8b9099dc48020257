/*
 * Renders a document through the frame and compares the enlarged view and the preview pixel by
 * pixel with colours worked out from the cells. SetUp opens one document per test and hands the
 * test parameter to newDocument; zoom and view size are then read back from the document's format.
 * The tests change the document or the editor first and redraw afterwards, so the checks read what
 * the last redraw left.
 */
#include "canvas/ui/view_widget.h"
#include "frame_fixture.h"
#include "raster/canvas.h"
#include "widgets/picture_view.h"

namespace kelvo::testing {
namespace {

class ViewTest : public FrameTest, public ::testing::WithParamInterface<int> {
  protected:
    ui::TChildForm* doc = nullptr;
    void SetUp() override {
        start();
        doc = newDocument(0, GetParam(), home("v.ico"));
    }
    raster::Colour viewAt(int x, int y) { return doc->viewPicture().pixel({x, y}); }
    const raster::Bitmap& previewPicture();
};

const raster::Bitmap& ViewTest::previewPicture() {
    return frame->findChild<ui::PictureView*>("Preview")->picture();
}

// Black on the first row and column of every cell except the view's last row and column,
// otherwise (back AND mask) OR colour of the cell.
raster::Colour expected(int x, int y, int zoom, int viewSize, raster::Colour cell) {
    // The two strict bounds leave the last row and column to the cell colour. With zoom 10 and
    // viewSize 320, (20, 318) is black, but (20, 319) and (319, 0) take the cell colour.
    const bool grid = (x % zoom == 0 && y < viewSize - 1) || (y % zoom == 0 && x < viewSize - 1);
    return grid ? raster::kBlack : cell;
}

TEST_P(ViewTest, ComposesEveryCellOverTheBackgroundWithTheGrid) {
    document::Document& d = doc->document();
    const int zoom = d.format.zoom, size = d.format.viewSize;
    d.picToUse.setPixel({1, 0}, raster::rgb(255, 0, 0));
    d.picMask.setPixel({1, 0}, raster::kBlack);
    d.picToUse.setPixel({2, 0}, raster::rgb(0, 0, 255));  // transparent but not black
    frame->editor().backColor = raster::rgb(0, 255, 0);
    doc->RedrawView(canvas::Redraw::ViewAndPanels);

    const auto cellColour = [&](int cx, int cy) {
        if (cx == 1 && cy == 0)
            return raster::rgb(255, 0, 0);
        // The mask of this cell is still white, so the green background comes through and is ORed
        // with blue, which gives cyan.
        if (cx == 2 && cy == 0)
            return raster::rgb(0, 255, 255);
        return raster::rgb(0, 255, 0);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ASSERT_EQ(viewAt(x, y), expected(x, y, zoom, size, cellColour(x / zoom, y / zoom)))
                << x << "," << y;
    EXPECT_NE(viewAt(size - 1, size - 1), raster::kBlack);
    EXPECT_NE(viewAt(zoom, size - 1), raster::kBlack);

    const raster::Bitmap& preview = previewPicture();
    ASSERT_EQ(preview.width(), d.format.imageSize);
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) ASSERT_EQ(preview.pixel(x, y), cellColour(x, y));
}

TEST_P(ViewTest, ThePreviewAloneNeverShowsTheGrid) {
    frame->editor().backColor = raster::rgb(0, 255, 0);
    doc->RedrawView(canvas::Redraw::ViewAndPanels);
    // The view already holds grid lines at this point; the preview must still be plain background,
    // even at (0, 0), which is black in the view.
    doc->UpdatePreview();
    const raster::Bitmap& preview = previewPicture();
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            ASSERT_EQ(preview.pixel(x, y), raster::rgb(0, 255, 0)) << x << "," << y;
}

TEST_P(ViewTest, RedrawWithFlagOneLeavesThePanelsAlone) {
    frame->statusPanels().setStatusPanel(ui::StatusPanel::Format, "untouched");
    doc->RedrawView(canvas::Redraw::ViewOnly);
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Format), "untouched");
    // This second call shows that the marker text is overwritten once the panels are included,
    // which gives the check before it its meaning.
    doc->RedrawView(canvas::Redraw::ViewAndPanels);
    EXPECT_NE(frame->statusPanels().text(ui::StatusPanel::Format), "untouched");
}

TEST_P(ViewTest, ARedrawKeepsTheViewsPen) {
    raster::Canvas& view = const_cast<raster::Canvas&>(doc->viewPicture());
    // The line band in line_tool_test.cpp is drawn with an inverting pen as wide as a cell, like
    // this one, so a redraw has to hand it back unchanged.
    view.pen() = {raster::kWhite, raster::PenMode::Not, doc->document().format.zoom};
    view.moveTo({15, 25});
    doc->RedrawView(canvas::Redraw::ViewAndPanels);
    EXPECT_EQ(view.pen().mode, raster::PenMode::Not);
    EXPECT_EQ(view.pen().width, doc->document().format.zoom);
    EXPECT_EQ(view.currentPoint(), (raster::Point{15, 25}));
}

TEST_P(ViewTest, NothingIsDrawnWhileLoading) {
    const raster::Bitmap before = doc->viewPicture().bitmap();
    doc->document().loading = true;
    // Were the redraw to go ahead, the transparent cells would turn red and the comparison would
    // fail.
    frame->editor().backColor = raster::rgb(255, 0, 0);
    doc->RedrawView(canvas::Redraw::ViewAndPanels);
    EXPECT_EQ(doc->viewPicture().bitmap(), before);
}

INSTANTIATE_TEST_SUITE_P(BothZooms, ViewTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace kelvo::testing
