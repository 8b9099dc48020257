/*
 * Feeds constrainedEnd a start cell and a second cell and compares the cell it returns, which lies
 * on the start's row, on its column or on a diagonal through it. The function is called directly,
 * without a desk or an image, so negative cells are valid input.
 */
#include <gtest/gtest.h>

#include "canvas/line_constraint.h"

namespace kelvo::canvas {
namespace {

struct ConstraintCase {
    const char* name;
    raster::Point start;
    raster::Point down;
    raster::Point end;
};

void PrintTo(const ConstraintCase& c, std::ostream* os) {
    *os << c.name;
}

class LineConstraint : public ::testing::TestWithParam<ConstraintCase> {};

TEST_P(LineConstraint, EndsOnTheNearestDirection) {
    const ConstraintCase& c = GetParam();
    EXPECT_EQ(constrainedEnd(c.start, c.down), c.end);
}

// The slope picks the direction: 2070/5000 is horizontal, 2071/5000 diagonal, 241/100 diagonal and
// 242/100 vertical. A diagonal is as long as the row distance, or as the column distance if the
// cell's row number exceeds its column number. Both 13-by-11 cases move alike, yet (13,11) gives
// 11 steps and (13,21) gives 13.
const ConstraintCase kConstraintCases[] = {
    // The diagonal's choice depends on the cell's own row and column, not on the distances.
    {"DiagonalRowNotGreater", {10, 10}, {14, 12}, {12, 12}},
    {"DiagonalRowGreater", {10, 10}, {12, 14}, {12, 12}},
    {"Horizontal", {10, 10}, {17, 11}, {17, 10}},
    {"Vertical", {10, 10}, {10, 20}, {10, 20}},
    {"NoMove", {5, 5}, {5, 5}, {5, 5}},
    {"Diagonal13By11RowNotGreater", {0, 0}, {13, 11}, {11, 11}},
    {"Diagonal13By11RowGreater", {0, 10}, {13, 21}, {13, 23}},
    {"JustBelowDiagonal", {0, 0}, {5000, 2070}, {5000, 0}},
    {"ExactlyLowerThreshold", {0, 0}, {5000, 2071}, {2071, 2071}},
    {"ExactlyUpperThreshold", {0, 0}, {100, 241}, {100, 100}},
    {"JustAboveDiagonal", {0, 0}, {100, 242}, {0, 242}},
    {"UpAndLeftRowGreater", {20, 20}, {16, 18}, {16, 16}},
    {"UpAndLeftRowNotGreater", {20, 20}, {18, 16}, {16, 16}},
    {"UpAndRight", {20, 20}, {24, 16}, {24, 16}},
    {"DownAndLeftRowGreater", {20, 20}, {17, 23}, {17, 23}},
    {"DownAndLeftRowNotGreater", {30, 10}, {26, 13}, {27, 13}},
    {"LeftHorizontal", {20, 20}, {5, 21}, {5, 20}},
    {"UpVertical", {20, 20}, {21, 2}, {20, 2}},
    {"OutsideTheImage", {0, 0}, {-3, -4}, {-4, -4}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LineConstraint, ::testing::ValuesIn(kConstraintCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kelvo::canvas
