/*
 * Fixes one cell and one line width in the constructor and maps positions both ways from them.
 */
#include "widgets/cell_grid.h"

#include <algorithm>
#include <cmath>

namespace kelvo::ui {

namespace {

// Rounds down, not toward zero, so -1 / 8 is cell -1 and not 0.
int floorDiv(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

// A cell of one view pixel, or a screen shrunk below 1x, is left to the painter.
CellGrid::CellGrid(int zoom, double ratio) : zoom_(std::max(zoom, 1)), ratio_(ratio) {
    cell_ = std::max(1, int(std::floor(zoom_ * ratio_ + 1e-6)));
    line_ = std::max(1, int(std::floor(ratio_ + 1e-6)));
    plain_ = ratio_ == 1.0 || zoom_ < 2 || cell_ <= line_ || cell_ - line_ < zoom_ - 1;
    if (plain_)
        cell_ = int(std::lround(zoom_ * ratio_));
}

int CellGrid::deviceOf(int v) const {
    if (plain_)
        return int(std::lround(v * ratio_));
    const int cell = floorDiv(v, zoom_);
    const int within = v - cell * zoom_;
    if (within == 0)
        return cell * cell_;
    const int inner = cell_ - line_, innerView = zoom_ - 1;
    return cell * cell_ + line_ + ((within - 1) * inner + innerView - 1) / innerView;
}

int CellGrid::viewPixelAt(int d) const {
    if (plain_)
        return int(std::floor(d / ratio_));
    const int cell = floorDiv(d, cell_);
    const int within = d - cell * cell_;
    if (within < line_)
        return cell * zoom_;
    return cell * zoom_ + 1 + (within - line_) * (zoom_ - 1) / (cell_ - line_);
}

}  // namespace kelvo::ui
