#pragma once

#include "canvas/tool_host.h"

namespace kelvo::canvas {

// Each tool's own steps. The dispatcher runs those marked "held" only while a paint
// button is down.

// Pencil: the press prepares the three pens and, with a button held, marks the cell.
void startStroke(const ToolContext& ctx);
void extendStroke(const ToolContext& ctx);  // held
void finishStroke(const ToolContext& ctx);  // held

// Line and select start alike: commit a floating selection, note the start, and take the
// inverting pen that draws their bands.
void startBand(const ToolContext& ctx);  // held

// Line: a rubber band on the view while dragging, the line into the bitmaps on release.
void moveBand(const ToolContext& ctx, bool shift);    // held
void finishLine(const ToolContext& ctx, bool shift);  // held

// Select: an inverting rectangle while dragging, a floating selection on release.
void moveRectangle(const ToolContext& ctx, bool shift);    // held
void finishRectangle(const ToolContext& ctx, bool shift);  // held

void pickColour(const ToolContext& ctx);  // held
void setHotSpot(const ToolContext& ctx);
void clickText(const ToolContext& ctx);

}  // namespace kelvo::canvas
