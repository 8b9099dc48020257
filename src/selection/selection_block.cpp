/*
 * Moves pixels between a document's colour and mask bitmaps and a floating selection. Lifting
 * copies the block and then blanks it in the document; stamping writes the opaque cells back one
 * by one at the selection's current place, so a lift followed by a stamp elsewhere moves the
 * block.
 */
#include "selection/selection_block.h"

#include "raster/blit.h"

namespace kelvo::selection {

FloatingSelection liftBlock(document::Document& doc, raster::Rect block) {
    const raster::Bitmap& colours = doc.picToUse.bitmap();
    const raster::Rect whole = raster::Rect::sized(0, 0, block.width(), block.height());
    FloatingSelection lifted;
    lifted.colour =
        raster::Bitmap(block.width(), block.height(), colours.bitCount(), colours.palette());
    // Cells beyond the image float transparent: white mask over black, whatever entry 0 is.
    lifted.colour.fill(raster::kBlack);
    lifted.mask = raster::Bitmap(block.width(), block.height(), 1);
    lifted.mask.fill(raster::kWhite);
    raster::blit(lifted.colour, whole, colours, block, raster::Rop::Copy);
    raster::blit(lifted.mask, whole, doc.picMask.bitmap(), block, raster::Rop::Copy);
    lifted.selX = block.left;
    lifted.selY = block.top;

    // Must follow both copies: blanking first would lift black, transparent cells instead of the
    // image.
    doc.picToUse.bitmap().fill(block, raster::kBlack);
    doc.picMask.bitmap().fill(block, raster::kWhite);
    return lifted;
}

void stampSelection(document::Document& doc, const FloatingSelection& selection) {
    raster::Bitmap& colours = doc.picToUse.bitmap();
    raster::Bitmap& mask = doc.picMask.bitmap();
    for (int y = 0; y < selection.height(); ++y) {
        for (int x = 0; x < selection.width(); ++x) {
            const int dx = selection.selX + x, dy = selection.selY + y;
            // Black in the mask means opaque. With selX at -2, columns 0 and 1 fall at -2 and -1
            // and are skipped.
            if (!colours.contains(dx, dy) || selection.mask.pixel(x, y) != raster::kBlack)
                continue;
            colours.setPixel(dx, dy, selection.colour.pixel(x, y));
            mask.setPixel(dx, dy, raster::kBlack);
        }
    }
}

}  // namespace kelvo::selection
