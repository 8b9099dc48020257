#pragma once

namespace kelvo::canvas {

// How far a redraw of a document window reaches: its view alone, or also the frame's
// preview and panels that show the document.
enum class Redraw { ViewOnly, ViewAndPanels };

}  // namespace kelvo::canvas
