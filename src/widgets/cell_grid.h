#pragma once

namespace kelvo::ui {

// Where the view's pixels fall on the screen's device pixels at a device pixel ratio. Every
// cell takes the same whole number of device pixels, its zoom times the ratio rounded down,
// and its grid line the ratio's whole part, so at 1.25x no cell is a pixel wider than the
// next; the view keeps its size and the strip left over stays empty. At a whole ratio this
// is the plain enlargement. Positions may lie outside the view.
class CellGrid {
  public:
    CellGrid() = default;
    CellGrid(int zoom, double ratio);

    // The plain enlargement, which the painter does itself.
    bool plain() const { return plain_; }
    double ratio() const { return ratio_; }
    int cellPixels() const { return cell_; }
    // The first device pixel of view pixel `v`.
    int deviceOf(int v) const;
    // The view pixel device pixel `d` shows.
    int viewPixelAt(int d) const;

  private:
    int zoom_ = 1;
    double ratio_ = 1.0;
    int cell_ = 1;  // device pixels per cell
    int line_ = 1;  // device pixels of the grid's line
    bool plain_ = true;
};

}  // namespace kelvo::ui
