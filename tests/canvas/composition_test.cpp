/*
 * Checks composeView by computing the expected colour of every view pixel from the cells, the zoom
 * and the grid rule. The view starts with sample content, so pixels that composeView skipped would
 * show. The pen, the position and the dirty area are checked afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "../raster/raster_samples.h"
#include "canvas/composition.h"

namespace kelvo::canvas {
namespace {

using ViewCase = std::tuple<int, int>;  // zoom, the view's bit count

class ComposeView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ComposeView, EachCellIsItsColourWithTheGridOnItsFirstRowAndColumn) {
    const auto& [zoom, bits] = GetParam();
    const int cellsEdge = 7, size = cellsEdge * zoom;
    const raster::Bitmap cells = raster::test::sampleBitmap(cellsEdge, cellsEdge, 24, 5);
    raster::Canvas view(raster::test::sampleBitmap(size, size, bits, 9));
    view.pen() = {raster::kWhite, raster::PenMode::Not, zoom};
    view.moveTo({3, 4});
    // Clears what the setup recorded, so the later takeDirty reports composeView's own area, which
    // must be the whole view.
    view.takeDirty();

    composeView(view, cells, zoom);

    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // At zoom 1 each pixel is its cell's first row and column, so with size 7 all are
            // black except (6, 6), which shows its cell.
            const bool grid = (x % zoom == 0 && y < size - 1) || (y % zoom == 0 && x < size - 1);
            const raster::Colour expected = grid ? raster::kBlack : cells.pixel(x / zoom, y / zoom);
            ASSERT_EQ(view.pixel({x, y}), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(view.takeDirty(), view.bitmap().bounds());
    EXPECT_EQ(view.pen().mode, raster::PenMode::Not);
    EXPECT_EQ(view.currentPoint(), (raster::Point{3, 4}));
}

std::string viewCaseName(const ::testing::TestParamInfo<ViewCase>& info) {
    const auto& [zoom, bits] = info.param;
    return "Zoom" + std::to_string(zoom) + "At" + std::to_string(bits) + "Bits";
}

INSTANTIATE_TEST_SUITE_P(Table, ComposeView,
                         ::testing::Combine(::testing::Values(1, 3, 8, 10),
                                            ::testing::Values(24, 32)),
                         viewCaseName);

}  // namespace
}  // namespace kelvo::canvas
