/*
 * Moves a block of pixels out of the document into a floating selection and writes a selection
 * back into it. Both keep colour and mask in step: mask black marks an opaque pixel, white a
 * transparent one. Lifting leaves the block transparent in the document, while stamping changes
 * only cells under opaque pixels and leaves the selection itself as it was.
 */
#include "selection/selection_block.h"

#include "raster/blit.h"

namespace kelvo::selection {

namespace {

// The words of `from` in `src` to `dst` from its top left, alpha and all: a blit makes every
// word of a 32-bit bitmap opaque.
void copyWords(raster::Bitmap& dst, const raster::Bitmap& src, raster::Rect from) {
    // Only cells inside the source are read, but places in `dst` count from the uncut corner: with
    // from.left = -2, source column 0 goes to column 2. `dst` must be at least as large as `from`.
    const raster::Rect inside = from.intersected(src.bounds());
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x)
            dst.colours()[std::size_t(y - from.top) * std::size_t(dst.width()) +
                          std::size_t(x - from.left)] =
                src.colours()[std::size_t(y) * std::size_t(src.width()) + std::size_t(x)];
}

}  // namespace

FloatingSelection liftBlock(document::Document& doc, raster::Rect block) {
    const raster::Bitmap& colours = doc.picToUse.bitmap();
    const raster::Rect whole = raster::Rect::sized(0, 0, block.width(), block.height());
    FloatingSelection lifted;
    lifted.colour =
        raster::Bitmap(block.width(), block.height(), colours.bitCount(), colours.palette());
    // Cells beyond the image float transparent: white mask over black, whatever entry 0 is;
    // alpha 0 at 32 bits.
    const std::uint8_t clear = colours.isScreen() ? 0 : 0xFF;
    lifted.colour.fill(whole, raster::kBlack, clear);
    lifted.mask = raster::Bitmap(block.width(), block.height(), 1);
    lifted.mask.fill(raster::kWhite);
    if (colours.isScreen())
        copyWords(lifted.colour, colours, block);
    else
        raster::blit(lifted.colour, whole, colours, block, raster::Rop::Copy);
    raster::blit(lifted.mask, whole, doc.picMask.bitmap(), block, raster::Rop::Copy);
    lifted.selX = block.left;
    lifted.selY = block.top;

    // The document is cleared only after both copies, because `colours` refers to this same
    // bitmap; clearing earlier would lift an empty block.
    doc.picToUse.bitmap().fill(block, raster::kBlack, clear);
    doc.picMask.bitmap().fill(block, raster::kWhite);
    return lifted;
}

void stampSelection(document::Document& doc, const FloatingSelection& selection) {
    raster::Bitmap& colours = doc.picToUse.bitmap();
    raster::Bitmap& mask = doc.picMask.bitmap();
    for (int y = 0; y < selection.height(); ++y) {
        for (int x = 0; x < selection.width(); ++x) {
            const int dx = selection.selX + x, dy = selection.selY + y;
            // The selection may hang over any edge, so each target cell is tested before it is
            // written.
            if (!colours.contains(dx, dy) || selection.mask.pixel(x, y) != raster::kBlack)
                continue;
            // The alpha is passed on with the colour and not blended with the document's pixel, so
            // a half-transparent pixel replaces what was there.
            colours.setPixel(dx, dy, selection.colour.pixel(x, y),
                             raster::alphaOf(selection.colour.argbPixel(x, y)));
            mask.setPixel(dx, dy, raster::kBlack);
        }
    }
}

}  // namespace kelvo::selection
