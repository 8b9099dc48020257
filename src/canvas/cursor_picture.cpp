/*
 * Copies the document's colour and mask, then lays a floating selection and a pending text over
 * both, in that order. The document is only read, so the selection and the text stay pending.
 */
#include "canvas/cursor_picture.h"

#include "raster/blit.h"

namespace kelvo::canvas {

CursorPicture cursorPicture(const document::Document& doc,
                            const selection::FloatingSelection* floating, const TextOverlay* text) {
    const int edge = doc.format.imageSize;
    CursorPicture picture{raster::Bitmap(edge, edge, 24), raster::Bitmap(edge, edge, 1),
                          doc.hotSpotX, doc.hotSpotY};
    raster::stretch(picture.colour, doc.picToUse.bitmap(), raster::Rop::Copy);
    raster::stretch(picture.mask, doc.picMask.bitmap(), raster::Rop::Copy);
    // The same raster operations the view draws them with, on the mask as well.
    if (floating) {
        const raster::Point at{floating->selX, floating->selY};
        raster::blit(picture.colour, at, floating->mask, raster::Rop::And);
        raster::blit(picture.colour, at, floating->colour, raster::Rop::Or);
        // A 0 in the selection's mask makes the result 0, opaque, whatever was there; a 1 keeps
        // the document's own bit, so transparent parts of the selection show what lies beneath.
        raster::blit(picture.mask, at, floating->mask, raster::Rop::And);
    }
    if (text) {
        raster::stretch(picture.colour, text->shape, raster::Rop::And);
        raster::stretch(picture.colour, text->colour, raster::Rop::Or);
        raster::stretch(picture.mask, text->shape, raster::Rop::And);
    }
    return picture;
}

}  // namespace kelvo::canvas
