/*
 * Paints the document over a background colour and lays a floating selection over the result. The
 * selection arrives as two words per cell, one masking what stays of the preview and one added to
 * it, so a single loop serves opaque and transparent cells. During a drag the painted document is
 * kept as a base, and each move starts from a fresh copy of it.
 */
#include "selection/drag_preview.h"

#include <algorithm>

#include "raster/alpha_blend.h"
#include "raster/blit.h"

namespace kelvo::selection {

raster::Bitmap documentPreview(const document::Document& doc, raster::Colour back) {
    const int size = doc.format.imageSize;
    raster::Bitmap preview(size, size, 24);
    const raster::Bitmap& colour = doc.picToUse.bitmap();
    if (colour.isScreen()) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                preview.setPixel(x, y, raster::blendOver(colour.argbPixel(x, y), back));
        return preview;
    }
    preview.fill(back);
    // The white mask of a transparent pixel keeps the background and the black of an opaque one
    // clears it for the Or. Transparent pixels must therefore hold black, or their colour would
    // mix into the background.
    raster::blit(preview, {0, 0}, doc.picMask.bitmap(), raster::Rop::And);
    raster::blit(preview, {0, 0}, colour, raster::Rop::Or);
    return preview;
}

namespace {

void overlayRow(raster::Colour* __restrict shown, const raster::ScreenWord* __restrict keep,
                const raster::ScreenWord* __restrict add, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        shown[i] = (shown[i] & raster::colourOf(keep[i])) | raster::colourOf(add[i]);
}

}  // namespace

void overlaySelection(raster::Bitmap& preview, const SelectionCells& cells, raster::Point at) {
    // The bounds count cells, not preview pixels: with at.x = -3, 8 cells and a preview 32 wide,
    // cells 3 to 7 land in columns 0 to 4.
    const int left = std::max(0, -at.x), right = std::min(cells.width, preview.width() - at.x);
    const int top = std::max(0, -at.y), bottom = std::min(cells.height, preview.height() - at.y);
    // A negative width would become a huge std::size_t below; an empty range of rows simply ends
    // the loop.
    if (left >= right)
        return;
    for (int y = top; y < bottom; ++y) {
        // Indexed from the row's start: a place left of the preview must not make a pointer
        // before it.
        raster::Colour* row =
            preview.colours().data() + std::size_t(at.y + y) * std::size_t(preview.width());
        const std::size_t first = std::size_t(y) * std::size_t(cells.width) + std::size_t(left);
        overlayRow(row + (at.x + left), cells.keep.data() + first, cells.add.data() + first,
                   std::size_t(right - left));
    }
}

raster::Bitmap previewWithSelection(const document::Document& doc,
                                    const FloatingSelection& selection, raster::Colour back) {
    raster::Bitmap preview = documentPreview(doc, back);
    overlaySelection(preview, selectionCells(selection, back), {selection.selX, selection.selY});
    return preview;
}

const raster::Bitmap& DragPreview::at(const document::Document& doc, const SelectionCells& cells,
                                      raster::Point place, raster::Colour back) {
    // The empty base marks the first call, since back_ starts as 0, itself a possible background.
    const bool same = back == back_ && !base_.bounds().empty() &&
                      doc.picToUse.bitmap() == colours_ && doc.picMask.bitmap() == mask_;
    if (!same) {
        base_ = documentPreview(doc, back);
        colours_ = doc.picToUse.bitmap();
        mask_ = doc.picMask.bitmap();
        back_ = back;
    }
    // Copying the base removes the selection from its previous place. The caller gets a reference
    // to this member, so the next call changes the picture it sees.
    preview_ = base_;
    overlaySelection(preview_, cells, place);
    return preview_;
}

}  // namespace kelvo::selection
