#pragma once

#include <array>
#include <vector>

#include "document/document.h"
#include "raster/bitmap.h"
#include "raster/colour.h"
#include "selection/floating_selection.h"

namespace kelvo::selection {

// Which grid a composed selection picture carries. A new selection (select tool, Paste)
// gets the view's grid lines clipped to it; a drag step gets lines that stop one pixel
// short of the picture's far edges.
enum class SelectionGrid { View, Drag };

// The cells' words stretched at `zoom` to the pixels of a picture, width * zoom words for
// each row of cells, with the first pixel of every cell a grid line's (it keeps nothing of
// the view and adds black). Kept with the cells, a picture composed again and again (a
// see-through selection dragged) does not stretch them each time.
struct StretchedCells {
    int zoom = 0;
    std::vector<raster::ScreenWord> keep;
    std::vector<raster::ScreenWord> add;
};

// The selection's cells as the screen words (colour.h) its picture combines with the view
// under it: each view pixel AND `keep`, then OR `add`.
struct SelectionCells {
    int width = 0;
    int height = 0;
    std::vector<raster::ScreenWord> keep;
    std::vector<raster::ScreenWord> add;
    // No cell lets the view through, so the picture is the same wherever it lies.
    bool opaque = true;
    // Empty until stretchCells; composing at another zoom stretches them for the once.
    StretchedCells stretched;
};
// A pixel of a 32-bit selection short of opaque shows laid over `back`, as it will be when
// stamped.
SelectionCells selectionCells(const FloatingSelection& selection,
                              raster::Colour back = raster::kWhite);
StretchedCells stretchCells(const SelectionCells& cells, int zoom);

// The selection as it lies over the view at `place` (view pixels): the view's pixels under
// it, AND its mask stretched, OR its colour stretched, then the grid in black. Only `area`
// of `picture` is written; `picture` is a 32-bit bitmap of the selection's size times
// zoom. The parts lying outside the view start black; they are never seen. Below the
// zoom that shows the grid, the picture has no lines.
void composeSelectionArea(raster::Bitmap& picture, raster::Rect area, const raster::Bitmap& view,
                          const SelectionCells& cells, raster::Point place,
                          const document::Format& format, SelectionGrid grid);

// The whole picture of the selection at (selX, selY) times zoom, in a new 32-bit bitmap.
raster::Bitmap composeSelectionPicture(const raster::Bitmap& view,
                                       const FloatingSelection& selection,
                                       const document::Format& format, SelectionGrid grid);

// The blinking outline, as a 3-pixel pen drawn through the picture's outermost pixels
// leaves it: the two outermost rows and columns, as four bands.
std::array<raster::Rect, 4> outlineBands(int width, int height);
void drawOutline(raster::Bitmap& picture, raster::Colour colour);

// The preview at 1:1 during a drag: the document over `back`, with the selection at its
// place, clipped to the image. No pending text. (Made as DragPreview makes it.)
raster::Bitmap previewWithSelection(const document::Document& doc,
                                    const FloatingSelection& selection, raster::Colour back);

}  // namespace kelvo::selection
