/*
 * Checks a floating selection from cutting to stamping: a block is lifted out of a document,
 * moved, drawn over the view or a preview, and put back. The document is two bitmaps that must
 * agree, a colour picture and a 1-bit mask in which black is opaque and white is transparent.
 * liftBlock changes the document as well as returning the block, so tests look at both.
 * SelectionPictureTest adds a view, where a document pixel becomes a square of zoom by zoom
 * pixels. The table-driven tests check the arithmetic of snapping and squaring without a document.
 */
#include <gtest/gtest.h>

#include "document/document.h"
#include "selection/drag_preview.h"
#include "selection/selection_block.h"
#include "selection/selection_geometry.h"
#include "selection/selection_picture.h"

namespace kelvo::selection {
namespace {

using raster::Bitmap;
using raster::kBlack;
using raster::kWhite;
using raster::Point;
using raster::Rect;

constexpr raster::Colour kRed = raster::rgb(255, 0, 0);
constexpr raster::Colour kBlue = raster::rgb(0, 0, 255);
constexpr raster::Colour kGreen = raster::rgb(0, 255, 0);
constexpr raster::Colour kNearRed = raster::rgb(250, 10, 5);

// A 32 x 32 16-colour document (zoom 10), transparent except a red opaque pixel at (3,4)
// and a blue one at (4,4).
class FloatingSelectionTest : public ::testing::Test {
  protected:
    FloatingSelectionTest() {
        doc.format.setDetail(0);
        const int size = doc.format.imageSize;
        doc.picToUse = raster::Canvas(Bitmap(size, size, 4, {kBlack, kWhite, kRed, kBlue, kGreen}));
        doc.picMask = raster::Canvas(Bitmap(size, size, 1));
        // White makes the whole mask transparent, so that only what paint() touches counts as
        // opaque.
        doc.picMask.bitmap().fill(kWhite);
        paint({3, 4}, kRed);
        paint({4, 4}, kBlue);
    }
    // Writes both bitmaps, because a colour set without its black mask pixel would still count as
    // transparent.
    void paint(Point p, raster::Colour c) {
        doc.picToUse.bitmap().setPixel(p.x, p.y, c);
        doc.picMask.bitmap().setPixel(p.x, p.y, kBlack);
    }
    raster::Colour colourAt(int x, int y) const { return doc.picToUse.pixel({x, y}); }
    bool transparentAt(int x, int y) const { return doc.picMask.pixel({x, y}) == kWhite; }

    document::Document doc;
};

TEST_F(FloatingSelectionTest, LiftingTakesTheBlockInTheDocumentsFormatAndLeavesItTransparent) {
    // The block covers columns 3 to 5 and rows 4 to 5, so its cell (0,0) is the red pixel and
    // (1,0) the blue one.
    const FloatingSelection lifted = liftBlock(doc, Rect::sized(3, 4, 3, 2));
    EXPECT_EQ(lifted.selX, 3);
    EXPECT_EQ(lifted.selY, 4);
    ASSERT_EQ(lifted.width(), 3);
    ASSERT_EQ(lifted.height(), 2);
    EXPECT_EQ(lifted.colour.bitCount(), 4);
    EXPECT_EQ(lifted.colour.palette(), doc.picToUse.bitmap().palette());
    EXPECT_EQ(lifted.mask.bitCount(), 1);
    EXPECT_EQ(lifted.colour.pixel(0, 0), kRed);
    EXPECT_EQ(lifted.colour.pixel(1, 0), kBlue);
    EXPECT_EQ(lifted.mask.pixel(0, 0), kBlack);
    EXPECT_EQ(lifted.mask.pixel(1, 0), kBlack);
    // The document's transparent pixels stay transparent in the selection.
    EXPECT_EQ(lifted.mask.pixel(2, 0), kWhite);
    EXPECT_EQ(lifted.mask.pixel(0, 1), kWhite);
    // The hole must be black as well as transparent, since drawing ORs the colour on and anything
    // but black would show through a transparent pixel.
    for (int x = 3; x < 6; ++x) {
        EXPECT_EQ(colourAt(x, 4), kBlack) << x;
        EXPECT_TRUE(transparentAt(x, 4)) << x;
    }
}

TEST_F(FloatingSelectionTest, ABlockReachingOutsideTheImageCutsOnlyItsInsideAndFloatsTheRest) {
    paint({0, 0}, kGreen);
    // Right and bottom are exclusive: 1 - (-2) gives 3 columns and 1 - (-1) gives 2 rows. Only the
    // last cell, (2,1), lies on the image, at its pixel (0,0).
    const FloatingSelection lifted = liftBlock(doc, Rect{-2, -1, 1, 1});
    ASSERT_EQ(lifted.width(), 3);
    ASSERT_EQ(lifted.height(), 2);
    EXPECT_EQ(lifted.colour.pixel(2, 1), kGreen);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const bool inside = x == 2 && y == 1;
            EXPECT_EQ(lifted.mask.pixel(x, y), inside ? kBlack : kWhite) << x << "," << y;
        }
    }
    EXPECT_TRUE(transparentAt(0, 0));
    EXPECT_EQ(colourAt(4, 4), kBlue);
}

TEST_F(FloatingSelectionTest, StampingPutsOpaquePixelsAndLeavesTransparentOnesAsTheyWere) {
    FloatingSelection moved = liftBlock(doc, Rect::sized(3, 4, 2, 1));
    moved.selX = 4;  // the red pixel onto the blue one's place
    // The second cell keeps its blue colour but turns transparent, so a stamp that ignored the
    // mask would put blue over the green pixel at (5,4).
    moved.mask.setPixel(1, 0, kWhite);
    // Painted after the lift, so this is document content that the transparent cell passes over.
    paint({5, 4}, kGreen);
    stampSelection(doc, moved);
    EXPECT_EQ(colourAt(4, 4), kRed);
    EXPECT_FALSE(transparentAt(4, 4));
    EXPECT_EQ(colourAt(5, 4), kGreen);
    EXPECT_FALSE(transparentAt(5, 4));
    EXPECT_TRUE(transparentAt(3, 4));
}

TEST_F(FloatingSelectionTest, StampingDropsThePartsOutsideTheImageAndMatchesThePalette) {
    FloatingSelection outside;
    // At 24 bits the colour has no palette, so the stamp has to find the nearest entry of the
    // document's: (250,10,5) becomes (255,0,0).
    outside.colour = Bitmap(3, 3, 24);
    outside.colour.fill(kNearRed);
    // The mask is left as constructed, and the test relies on that being black, which makes all
    // nine cells opaque.
    outside.mask = Bitmap(3, 3, 1);
    // Columns -2 to 0 and rows 30 to 32 leave just the pixels (0,30) and (0,31) inside the 32 x 32
    // image.
    outside.selX = -2;
    outside.selY = 30;
    stampSelection(doc, outside);
    EXPECT_EQ(colourAt(0, 30), kRed);
    EXPECT_EQ(colourAt(0, 31), kRed);
    EXPECT_FALSE(transparentAt(0, 31));
    EXPECT_TRUE(transparentAt(1, 30));
    // The cell at (-1,32) would land here if coordinates wrapped round the edges instead of being
    // dropped.
    EXPECT_EQ(colourAt(31, 0), kBlack);
}

// One row of the snapping table: a position in view pixels, the zoom, and the multiple of the zoom
// it must become.
struct SnapCase {
    int position;
    int zoom;
    int snapped;
};

// An icon's 32-bit image: the selection keeps each pixel's alpha from the lift to the stamp,
// leaves transparent pixels of alpha 0 behind, and shows a pixel short of opaque over the
// background, as it will be once stamped.
TEST(AlphaSelection, KeepsEveryAlphaFromTheLiftToTheStampAndShowsItOverTheBackground) {
    document::Document doc;
    doc.format.imageSize = 16;
    doc.format.bitCount = 32;
    doc.format.setZoom(4);
    Bitmap colour(16, 16, 32);
    colour.fill(colour.bounds(), kBlack, 0);
    colour.setPixel(3, 4, kRed, 0x80);
    colour.setPixel(4, 4, kBlue, 0xFF);
    doc.picToUse = raster::Canvas(colour);
    doc.picMask = raster::Canvas(Bitmap(16, 16, 1));
    doc.picMask.bitmap().fill(kWhite);
    // The half-transparent red counts as opaque in the mask; how strongly it shows is held by its
    // alpha alone.
    doc.picMask.bitmap().setPixel(3, 4, kBlack);
    doc.picMask.bitmap().setPixel(4, 4, kBlack);

    // The block spans columns 3 to 17 of a 16-pixel image, so its last two columns have nothing
    // under them and must come back with alpha 0.
    FloatingSelection lifted = liftBlock(doc, Rect::sized(3, 4, 15, 2));
    EXPECT_EQ(lifted.colour.argbPixel(0, 0), raster::argb(kRed, 0x80));
    EXPECT_EQ(lifted.colour.argbPixel(1, 0), raster::argb(kBlue, 0xFF));
    EXPECT_EQ(lifted.colour.argbPixel(14, 1), 0u);  // beyond the image
    EXPECT_EQ(doc.picToUse.bitmap().argbPixel(3, 4), 0u);

    const SelectionCells cells = selectionCells(lifted, kWhite);
    // Red at alpha 0x80 over white: red stays 0xFF, while green and blue get 255 * 127 / 255 =
    // 0x7F from the background.
    EXPECT_EQ(cells.add[0], raster::screenWord(raster::rgb(0xFF, 0x7F, 0x7F)));
    EXPECT_EQ(cells.keep[0], raster::kOpaque);
    EXPECT_EQ(cells.add[1], raster::screenWord(kBlue));
    EXPECT_EQ(cells.add[2], raster::screenWord(kBlack));  // lets the view through
    EXPECT_FALSE(cells.opaque);
    // The lift left (3,4) transparent, so the same red now mixes with the green background: 0x80
    // of red and 0x7F of green.
    EXPECT_EQ(previewWithSelection(doc, lifted, kGreen).pixel(3, 4), raster::rgb(0x80, 0x7F, 0));

    lifted.selX = 0;
    lifted.selY = 0;
    stampSelection(doc, lifted);
    EXPECT_EQ(doc.picToUse.bitmap().argbPixel(0, 0), raster::argb(kRed, 0x80));
    EXPECT_EQ(doc.picToUse.bitmap().argbPixel(1, 0), raster::argb(kBlue, 0xFF));
    EXPECT_EQ(doc.picToUse.bitmap().argbPixel(2, 0), 0u);
    EXPECT_EQ(doc.picMask.pixel({0, 0}), kBlack);
}

TEST(SnapToCell, TruncatesTowardZero) {
    // The negative rows tell truncation from rounding down: -7 at zoom 10 gives 0, not -10, and
    // -25 at zoom 8 gives -24. Every position from -9 to 9 thus falls in cell 0 at zoom 10.
    const SnapCase cases[] = {{0, 10, 0},    {9, 10, 0},  {10, 10, 10},   {27, 10, 20},
                              {-7, 10, 0},   {-9, 10, 0}, {-10, 10, -10}, {-13, 10, -10},
                              {-25, 8, -24}, {15, 8, 8}};
    for (const SnapCase& c : cases)
        EXPECT_EQ(snapToCell(c.position, c.zoom), c.snapped) << c.position << " zoom " << c.zoom;
}

// One row of the squaring table: the fixed corner, the mouse's cell, and the corner that makes the
// band square.
struct SquareCase {
    Point start;
    Point down;
    Point end;
};

TEST(SquareEnd, LaysTheShorterDistanceOffTowardTheMouse) {
    // From (5,5) to (9,7) the distances are 4 and 2, so both axes move by 2 to (7,7). The
    // direction is taken for each axis separately, as (3,12) giving (3,7) shows, and a distance of
    // 0 on one axis collapses the square onto its start.
    const SquareCase cases[] = {
        {{5, 5}, {9, 7}, {7, 7}}, {{5, 5}, {3, 12}, {3, 7}}, {{5, 5}, {1, 3}, {3, 3}},
        {{5, 5}, {4, 0}, {4, 4}}, {{5, 5}, {8, 8}, {8, 8}},  {{5, 5}, {5, 9}, {5, 5}},
        {{5, 5}, {5, 5}, {5, 5}},
    };
    for (const SquareCase& c : cases) {
        const Point end = squareEnd(c.start, c.down);
        EXPECT_EQ(end, c.end) << "down " << c.down.x << "," << c.down.y << " gave " << end.x << ","
                              << end.y;
    }
}

TEST(Outlines, RunThroughTheCornerCellsCentresAndThePicturesBorder) {
    // A cell's centre is its index times the zoom plus half the zoom, so cell 9 gives 95 and cell
    // 3 gives 35. The corners are not sorted: the band starts and ends at the first point given.
    const std::array<Point, 5> band = bandOutline({9, 9}, {5, 3}, 10);
    const std::array<Point, 5> expected{{{95, 95}, {95, 35}, {55, 35}, {55, 95}, {95, 95}}};
    EXPECT_EQ(band, expected);
    // The border runs through the last pixels, 49 and 29, not the sizes 50 and 30, and repeats its
    // first point so that a polyline closes.
    const std::array<Point, 5> border = borderOutline(50, 30);
    const std::array<Point, 5> edge{{{0, 0}, {0, 29}, {49, 29}, {49, 0}, {0, 0}}};
    EXPECT_EQ(border, edge);
}

// A 2 x 1 selection at zoom 10: an opaque red pixel and a transparent one, over a view
// whose pixels each show their own coordinates.
class SelectionPictureTest : public FloatingSelectionTest {
  protected:
    // The base constructor runs first and sets the format, so viewSize is ready when the view is
    // built from it.
    SelectionPictureTest() : view(doc.format.viewSize, doc.format.viewSize, 24) {
        // The constant blue of 0x40 means that no view pixel is black, so black found where the
        // view shows through must be a grid line.
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x)
                view.setPixel(x, y, raster::rgb(std::uint8_t(x), std::uint8_t(y), 0x40));
        floating = liftBlock(doc, Rect::sized(3, 4, 2, 1));
        // The cell must be both transparent and black to leave the view unchanged beneath it.
        floating.mask.setPixel(1, 0, kWhite);
        floating.colour.setPixel(1, 0, kBlack);
    }
    Bitmap view;
    FloatingSelection floating;
};

TEST_F(SelectionPictureTest, ShowsTheViewUnderTransparentPixelsAndTheColourOverOpaqueOnes) {
    const Bitmap picture = composeSelectionPicture(view, floating, doc.format, SelectionGrid::View);
    ASSERT_EQ(picture.width(), 20);
    ASSERT_EQ(picture.height(), 10);
    EXPECT_EQ(picture.pixel(5, 5), kRed);
    // The selection at cell (3,4) has its picture's corner at view pixel (30,40), so picture
    // (15,5) is view (45,45).
    EXPECT_EQ(picture.pixel(15, 5), view.pixel(45, 45));
    EXPECT_EQ(picture.pixel(19, 9), view.pixel(49, 49));
}

struct GridCase {
    SelectionGrid grid;
    Point pixel;
    bool black;
};

TEST_F(SelectionPictureTest, ANewSelectionsGridReachesItsFarEdgesADragsStopsShort) {
    // The picture is 20 x 10. The vertical line at x = 10 reaches row 9 for a new selection but
    // ends at row 8 in a drag; the line at y = 0 likewise ends at column 19 or 18.
    const GridCase cases[] = {
        {SelectionGrid::View, {10, 5}, true}, {SelectionGrid::View, {10, 9}, true},
        {SelectionGrid::View, {19, 0}, true}, {SelectionGrid::View, {15, 1}, false},
        {SelectionGrid::Drag, {10, 8}, true}, {SelectionGrid::Drag, {10, 9}, false},
        {SelectionGrid::Drag, {18, 0}, true}, {SelectionGrid::Drag, {19, 0}, false},
    };
    for (const GridCase& c : cases) {
        const Bitmap picture = composeSelectionPicture(view, floating, doc.format, c.grid);
        EXPECT_EQ(picture.pixel(c.pixel.x, c.pixel.y) == kBlack, c.black)
            << (c.grid == SelectionGrid::View ? "view" : "drag") << " grid at " << c.pixel.x << ","
            << c.pixel.y;
    }
}

// A new selection wider than the image has only as many lines as the view has cells.
TEST_F(SelectionPictureTest, ANewSelectionsGridHasNoMoreLinesThanTheView) {
    // 37 cells make a picture 370 pixels wide. The lines stop after x = 310, the 32nd, so at 320
    // and 360 the red cells show unbroken.
    FloatingSelection wide = liftBlock(doc, Rect::sized(-5, 0, 37, 1));
    wide.colour.fill(kRed);
    wide.mask.fill(kBlack);
    const Bitmap picture = composeSelectionPicture(view, wide, doc.format, SelectionGrid::View);
    EXPECT_EQ(picture.pixel(310, 5), kBlack);
    EXPECT_EQ(picture.pixel(320, 5), kRed);
    EXPECT_EQ(picture.pixel(360, 5), kRed);
}

// Cells beyond the image float transparent and black, whatever the palette's first entry.
TEST_F(FloatingSelectionTest, CellsLiftedFromBeyondTheImageAreTransparentBlack) {
    // With green as entry 0, a bitmap merely left at zero would read as green beyond the image;
    // black has to be looked up in the palette.
    doc.picToUse.bitmap().setPalette({kGreen, kWhite, kRed, kBlue, kBlack});
    const FloatingSelection lifted = liftBlock(doc, Rect::sized(-2, 0, 3, 1));
    EXPECT_EQ(lifted.colour.pixel(0, 0), kBlack);
    EXPECT_EQ(lifted.mask.pixel(0, 0), kWhite);
}

TEST_F(SelectionPictureTest, PartsOutsideTheViewAreNotTakenFromIt) {
    // The picture now begins at view column -10. Its first cell has no view beneath it, and
    // picture (15,5) corresponds to view (5,45).
    floating.selX = -1;
    const Bitmap picture = composeSelectionPicture(view, floating, doc.format, SelectionGrid::Drag);
    EXPECT_EQ(picture.pixel(5, 5), kRed);
    EXPECT_EQ(picture.pixel(15, 5), view.pixel(5, 45));
}

TEST_F(SelectionPictureTest, ThePreviewShowsTheDocumentWithTheSelectionAtItsPlace) {
    paint({0, 0}, kBlue);
    // The red cell lands on the last column, 31, and the transparent one on column 32, outside the
    // preview.
    floating.selX = 31;
    floating.selY = 0;
    const Bitmap preview = previewWithSelection(doc, floating, kGreen);
    ASSERT_EQ(preview.width(), 32);
    EXPECT_EQ(preview.pixel(0, 0), kBlue);
    EXPECT_EQ(preview.pixel(31, 0), kRed);
    EXPECT_EQ(preview.pixel(3, 4), kGreen);  // lifted: transparent until stamped
    EXPECT_EQ(preview.pixel(30, 0), kGreen);
}

}  // namespace
}  // namespace kelvo::selection
