/*
 * Checks composeView pixel by pixel against a simple model: each cell becomes a square of zoom by
 * zoom pixels, with black grid lines over its first row and column where a grid is drawn. The
 * first suite uses the default grid and also checks the canvas state around the call; the second
 * passes the grid choice explicitly for many image sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "../raster/raster_samples.h"
#include "canvas/composition.h"
#include "document/detail.h"

namespace kelvo::canvas {
namespace {

using ViewCase = std::tuple<int, int>;  // zoom, the view's bit count

class ComposeView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ComposeView, EachCellIsItsColourWithTheGridOnItsFirstRowAndColumn) {
    const auto& [zoom, bits] = GetParam();
    const int cellsEdge = 7, size = cellsEdge * zoom;
    const raster::Bitmap cells = raster::test::sampleBitmap(cellsEdge, cellsEdge, 24, 5);
    raster::Canvas view(raster::test::sampleBitmap(size, size, bits, 9));
    // An unusual pen and position, so the checks at the end show that composing puts both back.
    view.pen() = {raster::kWhite, raster::PenMode::Not, zoom};
    view.moveTo({3, 4});
    // Clears earlier marks; the dirty area read at the end then comes from composeView alone.
    view.takeDirty();

    composeView(view, cells, zoom);

    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Lines stop one pixel short of the far edge. At zoom 3 the view is 21 wide, so (0,
            // 19) is black but (0, 20) shows cell (0, 6). At zoom 1 only (6, 6) keeps its colour.
            const bool grid = (x % zoom == 0 && y < size - 1) || (y % zoom == 0 && x < size - 1);
            const raster::Colour expected = grid ? raster::kBlack : cells.pixel(x / zoom, y / zoom);
            ASSERT_EQ(view.pixel({x, y}), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(view.takeDirty(), view.bitmap().bounds());
    EXPECT_EQ(view.pen().mode, raster::PenMode::Not);
    EXPECT_EQ(view.currentPoint(), (raster::Point{3, 4}));
}

// Gives names such as Zoom3At24Bits; GoogleTest needs them unique and without spaces or
// punctuation.
std::string viewCaseName(const ::testing::TestParamInfo<ViewCase>& info) {
    const auto& [zoom, bits] = info.param;
    return "Zoom" + std::to_string(zoom) + "At" + std::to_string(bits) + "Bits";
}

INSTANTIATE_TEST_SUITE_P(Table, ComposeView,
                         ::testing::Combine(::testing::Values(1, 3, 8, 10),
                                            ::testing::Values(24, 32)),
                         viewCaseName);

// Images of any size at any zoom: the grid only from the zoom that shows it, so a small zoom
// is the cells' colours alone.
using SizeCase = std::tuple<int, int>;  // the image's edge, zoom

class ComposeAnySize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ComposeAnySize, EachCellIsItsColourWithTheGridFromZoomFour) {
    const auto& [edge, zoom] = GetParam();
    const int size = edge * zoom;
    const bool withGrid = document::showsGrid(zoom);
    const raster::Bitmap cells = raster::test::sampleBitmap(edge, edge, 24, 5);
    raster::Canvas view(raster::Bitmap(size, size, 32));
    // A known starting colour, so that a pixel composeView leaves out stands out against the
    // sample cells.
    view.bitmap().fill(raster::rgb(1, 2, 3));

    composeView(view, cells, zoom, withGrid);

    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool grid =
                withGrid && ((x % zoom == 0 && y < size - 1) || (y % zoom == 0 && x < size - 1));
            const raster::Colour expected = grid ? raster::kBlack : cells.pixel(x / zoom, y / zoom);
            ASSERT_EQ(view.pixel({x, y}), expected) << x << "," << y;
        }
    }
}

std::string sizeCaseName(const ::testing::TestParamInfo<SizeCase>& info) {
    const auto& [edge, zoom] = info.param;
    return "Edge" + std::to_string(edge) + "Zoom" + std::to_string(zoom);
}

// Zooms 4, 5 and 32 draw the grid, while 1, 2 and 3 must give the plain cell colours.
INSTANTIATE_TEST_SUITE_P(Table, ComposeAnySize,
                         ::testing::Values(SizeCase{16, 32}, SizeCase{16, 1}, SizeCase{20, 3},
                                           SizeCase{24, 4}, SizeCase{48, 5}, SizeCase{256, 1},
                                           SizeCase{256, 2}),
                         sizeCaseName);

}  // namespace
}  // namespace kelvo::canvas
