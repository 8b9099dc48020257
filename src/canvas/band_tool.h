#pragma once

#include <string>

#include "canvas/tool.h"
#include "raster/geometry.h"

namespace kelvo::canvas {

// What the line and the select tool share: a held press commits a floating selection,
// notes the start and takes the inverting pen; each move removes the band it drew last
// (the inverting pen drawing the same band again) and draws the new one.
class BandTool : public Tool {
  public:
    void press(const ToolContext& ctx) override;
    void move(const ToolContext& ctx, bool shift) override;

  protected:
    // The end towards `down` with Shift held.
    virtual raster::Point constrained(raster::Point start, raster::Point down) const = 0;
    virtual void drawBand(const ToolContext& ctx) const = 0;
    // The view's hint while dragging.
    virtual std::string dragHint() const;
    // Takes the end from the cell under the mouse.
    void findEnd(const MouseState& mouse, bool shift);

    raster::Point start_;
    raster::Point end_;

  private:
    bool shown_ = false;  // a band is on the view and must be removed first
};

}  // namespace kelvo::canvas
