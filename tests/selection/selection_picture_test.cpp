/*
 * Compares the selection's drawing code, pixel by pixel, with a plain reference built from the
 * raster's own blits. Patterned selections and a view that encodes its coordinates go through both
 * ways, so a shifted, missing or wrongly masked pixel shows as a difference. The same reference
 * serves for whole pictures, for single areas composed into a marked bitmap, and for cells
 * stretched beforehand. The drag preview and the outline are checked likewise, against blits and
 * against a pen. Any change to how a transparent pixel or a grid line looks must be made in
 * blitComposition as well.
 */
#include <gtest/gtest.h>

#include "document/document.h"
#include "raster/blit.h"
#include "raster/canvas.h"
#include "selection/drag_preview.h"
#include "selection/selection_geometry.h"
#include "selection/selection_picture.h"

namespace kelvo::selection {
namespace {

using raster::Bitmap;
using raster::kBlack;
using raster::kWhite;
using raster::Rect;

// The picture as the raster's own blits make it, one pass each: the view under the
// selection, AND the mask stretched, OR the colour stretched, then the grid's pixels black.
Bitmap blitComposition(const Bitmap& view, const FloatingSelection& s,
                       const document::Format& format, SelectionGrid grid) {
    // The place is in view pixels and may start outside the view: selX = -2 at zoom 10 puts its
    // left edge at -20.
    const int zoom = format.zoom, size = format.viewSize;
    const Rect place =
        Rect::sized(s.selX * zoom, s.selY * zoom, s.width() * zoom, s.height() * zoom);
    Bitmap picture(place.width(), place.height(), 24);
    raster::blit(picture, picture.bounds(), view, place, raster::Rop::Copy);
    // AND must come before OR: a black mask pixel clears the view to make room for the colour, and
    // a white one keeps it. The other way round, the black mask would wipe out the colour just
    // added.
    raster::stretch(picture, s.mask, raster::Rop::And);
    raster::stretch(picture, s.colour, raster::Rop::Or);
    const int w = picture.width(), h = picture.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Limits count from the picture's own corner. With a view of 320 and a picture 370
            // wide at zoom 10, the view grid's last vertical line is at x = 310 and its horizontal
            // ones end at x = 318. The drag grid ignores the view's size and leaves out only the
            // picture's last row and column.
            const bool line =
                grid == SelectionGrid::View
                    ? (x % zoom == 0 && x < std::min(w, size) && y < std::min(h, size - 1)) ||
                          (y % zoom == 0 && y < std::min(h, size) && x < std::min(w, size - 1))
                    : (x % zoom == 0 && y < h - 1) || (y % zoom == 0 && x < w - 1);
            // Without this condition a zoom of 1 would turn the whole picture black, since every
            // coordinate is then a multiple of the zoom.
            if (line && document::showsGrid(zoom))
                picture.setPixel(x, y, kBlack);
        }
    }
    return picture;
}

// Reports the first three differing pixels and then the total, so that one misplaced block doesn't
// flood the log.
void expectSamePixels(const Bitmap& got, const Bitmap& want, const std::string& what) {
    // A size mismatch leaves this function at once, which keeps the pixel loops within both
    // bitmaps; the calling test carries on.
    ASSERT_EQ(got.width(), want.width()) << what;
    ASSERT_EQ(got.height(), want.height()) << what;
    int differing = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y) && ++differing <= 3)
                ADD_FAILURE() << what << ": pixel " << x << "," << y;
    EXPECT_EQ(differing, 0) << what;
}

// patterned() indexes this with a remainder of 6, so its length and that remainder must change
// together.
constexpr raster::Colour kPalette[] = {kBlack, kWhite, 0x0000FF, 0xFF0000, 0x00FF00, 0x404040};

// A selection of `w` x `h` cells at (x, y), its mask and colours in a pattern; `through`
// makes every third cell transparent, some of them over a colour (screen-inverting).
FloatingSelection patterned(int x, int y, int w, int h, bool through) {
    FloatingSelection s;
    s.colour = Bitmap(w, h, 4, {std::begin(kPalette), std::end(kPalette)});
    s.mask = Bitmap(w, h, 1);
    for (int cy = 0; cy < h; ++cy) {
        for (int cx = 0; cx < w; ++cx) {
            // As 7 leaves remainder 1 and 3 leaves 0, this picks the columns 0, 3, 6 and so on,
            // whatever the row.
            const bool transparent = through && (cx * 7 + cy * 3) % 3 == 0;
            s.mask.setPixel(cx, cy, transparent ? kWhite : kBlack);
            // Transparent cells keep a colour where cx + cy is even. Cell (3,1) has the sum 4 and
            // takes 0x00FF00, while (3,0) has the sum 3 and becomes black.
            const bool inverting = transparent && (cx + cy) % 2 == 0;
            s.colour.setPixel(cx, cy, transparent && !inverting ? kBlack : kPalette[(cx + cy) % 6]);
        }
    }
    s.selX = x;
    s.selY = y;
    return s;
}

// A selection of transparent black cells, such as a new document's, lifted.
FloatingSelection clearCells(int x, int y, int w, int h) {
    FloatingSelection s = patterned(x, y, w, h, false);
    // Both fills matter: the white mask keeps the view and black adds nothing to it, so composing
    // these cells must leave the view as it was apart from the grid.
    s.colour.fill(kBlack);
    s.mask.fill(kWhite);
    return s;
}

// A view whose pixels each show their own coordinates, at the given depth.
Bitmap coordinateView(int size, int bitCount) {
    // Channels hold eight bits, so the pattern repeats every 256 pixels: (300,5) looks like
    // (44,5). Any smaller shift still changes the colour.
    Bitmap view(size, size, bitCount);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            view.setPixel(x, y, raster::rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)));
    return view;
}

// A named selection and the detail level whose image size and zoom it is drawn at.
struct PictureCase {
    const char* name;
    int detail;  // 0: 32 x 32 at zoom 10, 2: 48 x 48 at zoom 8
    FloatingSelection selection;
};

TEST(SelectionPicture, IsWhatTheBlitsMakeForEveryPlaceGridAndViewDepth) {
    const PictureCase cases[] = {
        {"opaque inside", 0, patterned(3, 4, 3, 2, false)},
        {"see-through inside", 0, patterned(3, 4, 5, 4, true)},
        {"beyond the top left", 0, patterned(-2, -1, 4, 3, true)},
        {"beyond the bottom right", 0, patterned(30, 29, 5, 6, true)},
        {"wider than the view", 0, patterned(-5, 0, 37, 2, true)},
        {"the whole large image", 2, patterned(0, 0, 48, 48, true)},
        {"the whole large image moved", 2, patterned(1, -1, 48, 48, false)},
        {"transparent black inside", 2, clearCells(3, 2, 20, 10)},
        {"transparent black beyond the right", 2, clearCells(40, 44, 20, 10)},
    };
    for (const PictureCase& c : cases) {
        document::Format format;
        format.setDetail(c.detail);
        // The view is tried at both depths against the same 24-bit reference, so its pixel layout
        // must not affect the result.
        for (const int depth : {24, 32}) {
            const Bitmap view = coordinateView(format.viewSize, depth);
            for (const SelectionGrid grid : {SelectionGrid::View, SelectionGrid::Drag}) {
                const std::string what = std::string(c.name) + ", view of " +
                                         std::to_string(depth) + " bits, " +
                                         (grid == SelectionGrid::View ? "view grid" : "drag grid");
                expectSamePixels(composeSelectionPicture(view, c.selection, format, grid),
                                 blitComposition(view, c.selection, format, grid), what);
            }
        }
    }
}

TEST(SelectionPicture, AnAreaIsComposedAloneAsTheWholePictureWouldHaveIt) {
    document::Format format;
    format.setDetail(0);
    const Bitmap view = coordinateView(format.viewSize, 32);
    const FloatingSelection s = patterned(2, 3, 6, 5, true);
    const Bitmap whole = composeSelectionPicture(view, s, format, SelectionGrid::Drag);
    constexpr raster::Colour kUntouched = 0x123456;
    // A thin strip along the top grid line, an area that starts and ends inside cells, and one
    // whose right edge at 70 lies past the 60-pixel picture and has to be clipped.
    for (const Rect area : {Rect{0, 0, 60, 2}, Rect{13, 7, 41, 33}, Rect{58, 2, 70, 50}}) {
        Bitmap picture(whole.width(), whole.height(), 32);
        picture.fill(kUntouched);
        // The selection at cell (2,3) lies at view pixel (20,30) at zoom 10; the area itself is
        // counted from the picture's corner.
        composeSelectionArea(picture, area, view, selectionCells(s), {20, 30}, format,
                             SelectionGrid::Drag);
        // Pixels outside the area must still hold the marker, which shows that composing an area
        // writes nothing beside it.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(picture.pixel(x, y),
                          area.contains({x, y}) ? whole.pixel(x, y) : kUntouched)
                    << x << "," << y << " of area " << area.left << "," << area.top;
    }
}

std::string gridName(SelectionGrid grid) {
    return grid == SelectionGrid::View ? "view grid" : "drag grid";
}

// The areas a repaint or the outline's bands ask for: the whole picture, one off the cells'
// edges, a grid row alone, the last column, and the bands.
std::vector<Rect> areasToCompose(int w, int h, int zoom) {
    // For a 60 x 50 picture at zoom 10 the second area is (5,11) to (47,21). Selections need at
    // least three rows: with two, its bottom of 2 * zoom + 1 would pass the picture's height, and
    // the caller reads pixels there unclipped.
    std::vector<Rect> areas = {{0, 0, w, h},
                               {zoom / 2, zoom + 1, w - zoom - 3, 2 * zoom + 1},
                               {0, zoom, w, zoom + 1},
                               {w - 1, 0, w, h}};
    for (const Rect band : outlineBands(w, h)) areas.push_back(band);
    return areas;
}

// Each area composed alone into a picture that had other pixels is `want` there, and only
// there.
void expectAreasComposedAsWanted(const Bitmap& want, const Bitmap& view, const FloatingSelection& s,
                                 const SelectionCells& cells, const document::Format& format,
                                 SelectionGrid grid, const std::string& what) {
    constexpr raster::Colour kUntouched = 0x123456;
    const int w = want.width(), h = want.height();
    for (const Rect area : areasToCompose(w, h, format.zoom)) {
        // Both bitmaps start from the same marker and only the area is copied from `want`, so a
        // single comparison covers the inside and the outside.
        Bitmap picture(w, h, 32), expected(w, h, 32);
        picture.fill(kUntouched);
        expected.fill(kUntouched);
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) expected.setPixel(x, y, want.pixel(x, y));
        composeSelectionArea(picture, area, view, cells,
                             {s.selX * format.zoom, s.selY * format.zoom}, format, grid);
        expectSamePixels(picture, expected,
                         what + ", area " + std::to_string(area.left) + "," +
                             std::to_string(area.top) + " to " + std::to_string(area.right) + "," +
                             std::to_string(area.bottom));
    }
}

// With the cells stretched beforehand at the view's zoom, at another zoom or not at all.
TEST(SelectionPicture, EveryAreaIsWhatTheBlitsMakeThereForEveryFormatAndStretch) {
    for (const int detail : {0, 1, 2}) {
        document::Format format;
        format.setDetail(detail);
        const int zoom = format.zoom, size = format.imageSize;
        // Offsets are relative to the image size so that each place crosses the same edges at
        // every detail. At size - 3, three of six columns are inside; the wide one starts 3 cells
        // before the image and ends 2 past it.
        const struct {
            const char* name;
            FloatingSelection selection;
        } places[] = {
            {"inside", patterned(3, 2, 6, 5, true)},
            {"beyond the top left", patterned(-2, -3, 5, 6, true)},
            {"beyond the bottom right", patterned(size - 3, size - 2, 6, 5, true)},
            {"wider than the view", patterned(-3, 1, size + 5, 3, true)},
            {"taller than the view", patterned(1, -3, 3, size + 5, true)},
            {"transparent black, half outside", clearCells(-4, 2, 9, 4)},
        };
        for (const int depth : {24, 32}) {
            const Bitmap view = coordinateView(format.viewSize, depth);
            for (const auto& place : places) {
                for (const SelectionGrid grid : {SelectionGrid::View, SelectionGrid::Drag}) {
                    // Computed once for all stretches, because stretching beforehand may change
                    // the work done but not a single pixel.
                    const Bitmap want = blitComposition(view, place.selection, format, grid);
                    // At zoom 10 this tries 10, 0 and 8: cells that fit, none, and cells stretched
                    // for the wrong zoom, which must not show in the result.
                    for (const int stretchedAt : {zoom, 0, zoom == 8 ? 10 : 8}) {
                        // Made afresh each time, so that the unstretched case doesn't inherit the
                        // stretch from the round before.
                        SelectionCells cells = selectionCells(place.selection);
                        if (stretchedAt != 0)
                            cells.stretched = stretchCells(cells, stretchedAt);
                        expectAreasComposedAsWanted(
                            want, view, place.selection, cells, format, grid,
                            std::string(place.name) + ", detail " + std::to_string(detail) +
                                ", view of " + std::to_string(depth) + " bits, " + gridName(grid) +
                                ", stretched at " + std::to_string(stretchedAt));
                    }
                }
            }
        }
    }
}

TEST(SelectionPicture, AtEveryZoomIsWhatTheBlitsMakeWithTheGridFromZoomFourUp) {
    for (const int zoom : {1, 2, 3, 4, 16}) {
        document::Format format;
        format.setDetail(2);
        // Comes after setDetail, which chooses a zoom of its own and would overwrite this one.
        format.setZoom(zoom);
        const Bitmap view = coordinateView(format.viewSize, 32);
        // The second selection covers columns 44 to 49 and starts at row -2, so it crosses the
        // right and top edges of the 48-pixel image.
        for (const FloatingSelection& selection :
             {patterned(3, 2, 6, 5, true), patterned(44, -2, 6, 7, false)}) {
            for (const SelectionGrid grid : {SelectionGrid::View, SelectionGrid::Drag}) {
                SelectionCells cells = selectionCells(selection);
                cells.stretched = stretchCells(cells, zoom);
                expectAreasComposedAsWanted(blitComposition(view, selection, format, grid), view,
                                            selection, cells, format, grid,
                                            "zoom " + std::to_string(zoom) + ", " + gridName(grid));
            }
        }
    }
}

TEST(SelectionPicture, OnlySelectionsWithATransparentPixelLetTheViewThrough) {
    // Without `through` each mask pixel is black; with it, columns 0 and 3 of the four are
    // transparent.
    EXPECT_TRUE(selectionCells(patterned(0, 0, 4, 4, false)).opaque);
    EXPECT_FALSE(selectionCells(patterned(0, 0, 4, 4, true)).opaque);
}

TEST(DragPreview, IsWhatTheBlitsMakeWhereverTheSelectionLies) {
    document::Document doc;
    doc.format.setDetail(0);
    const FloatingSelection image = patterned(0, 0, 32, 32, true);
    doc.picToUse = raster::Canvas(image.colour);
    doc.picMask = raster::Canvas(image.mask);
    // These lie inside, over the top left, over the bottom right, on the whole image, and entirely
    // beyond it, where the preview must be the document alone.
    const FloatingSelection places[] = {
        patterned(3, 4, 5, 4, true), patterned(-2, -3, 6, 5, true), patterned(29, 30, 6, 4, true),
        patterned(0, 0, 32, 32, false), patterned(40, 2, 3, 3, true)};
    // Shared by all places and both backgrounds, so whatever the previous call drew has to be gone
    // from the next result.
    DragPreview kept;
    for (const raster::Colour back : {kWhite, raster::Colour(0x00FF00)}) {
        for (const FloatingSelection& s : places) {
            Bitmap want(32, 32, 24);
            want.fill(back);
            // The document goes on first and the selection over it, each as mask by AND and then
            // colour by OR, so the selection's transparent cells show the document rather than the
            // bare background.
            raster::blit(want, {0, 0}, doc.picMask.bitmap(), raster::Rop::And);
            raster::blit(want, {0, 0}, doc.picToUse.bitmap(), raster::Rop::Or);
            raster::blit(want, {s.selX, s.selY}, s.mask, raster::Rop::And);
            raster::blit(want, {s.selX, s.selY}, s.colour, raster::Rop::Or);
            const std::string what = "at " + std::to_string(s.selX) + "," + std::to_string(s.selY);
            expectSamePixels(previewWithSelection(doc, s, back), want, what);
            expectSamePixels(kept.at(doc, selectionCells(s), {s.selX, s.selY}, back), want,
                             "kept, " + what);
        }
    }
    // An edit made while the selection floats shows at the next move, the background kept.
    doc.picToUse.bitmap().setPixel(10, 10, 0x404040);
    doc.picMask.bitmap().setPixel(10, 10, kBlack);
    // Covers only (0,0) to (1,1), clear of the edited pixel. The background is the one used last,
    // so no change of colour can be what refreshes the preview.
    const FloatingSelection s = patterned(0, 0, 2, 2, false);
    EXPECT_EQ(kept.at(doc, selectionCells(s), {0, 0}, 0x00FF00).pixel(10, 10), 0x404040u);
}

TEST(SelectionOutline, CoversWhatAThreePixelPenDrawsAlongTheBorder) {
    const struct {
        int width, height;
    } sizes[] = {{8, 8}, {10, 10}, {20, 10}, {10, 70}, {80, 30}, {384, 384}};
    for (const auto& size : sizes) {
        raster::Canvas drawn(Bitmap(size.width, size.height, 32));
        drawn.bitmap().fill(0x336699);
        // Copied before the pen draws, so that both bitmaps start from the same plain colour and
        // differ only in how the outline is made.
        Bitmap filled = drawn.bitmap();
        drawn.pen() = raster::Pen{0xE0E0E0, raster::PenMode::Copy, 3};
        drawn.polyline(borderOutline(size.width, size.height));
        drawOutline(filled, 0xE0E0E0);
        expectSamePixels(filled, drawn.bitmap(),
                         std::to_string(size.width) + "x" + std::to_string(size.height));
    }
}

}  // namespace
}  // namespace kelvo::selection
