/*
 * Turns a document's images into cursor pictures with alpha, and the whole document into .cur
 * bytes. The image being edited is taken from the document's own fields, because its entry in the
 * list may be out of date; the other images come from their kept state or stored entry.
 */
#include "document/document_cursor_images.h"

#include <utility>

#include "document/document_images.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"

namespace kelvo::document {

CursorImage cursorImageOf(const raster::Bitmap& colour, const raster::Bitmap& mask, int hotSpotX,
                          int hotSpotY) {
    CursorImage image{raster::RgbaImage(colour.width(), colour.height()), hotSpotX, hotSpotY};
    // Only pixels with a clear mask bit are written, at full alpha; the rest stay as the new
    // picture starts, so a colour hidden under the mask is not carried over.
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            if (mask.pixel(x, y) != raster::kWhite)
                image.picture.setPixel(x, y, raster::argb(colour.pixel(x, y), 0xFF));
    return image;
}

CursorImage currentCursorImage(const Document& doc) {
    return cursorImageOf(doc.picToUse.bitmap(), doc.picMask.bitmap(), doc.hotSpotX, doc.hotSpotY);
}

// The result can be shorter than doc.images, as an image with neither state nor picture is
// skipped; its indices must not be used as document indices.
std::vector<CursorImage> cursorImages(const Document& doc, CursorImage current) {
    std::vector<CursorImage> images;
    for (std::size_t i = 0; i < doc.images.size(); ++i) {
        const DocumentImage& image = doc.images[i];
        if (i == doc.currentImage) {
            images.push_back(current);
        } else if (image.state) {
            const ImageState& state = *image.state;
            images.push_back(cursorImageOf(state.picture.colour, state.picture.mask,
                                           state.hotSpot.x, state.hotSpot.y));
        } else if (image.stored && image.stored->picture) {
            images.push_back({image.stored->picture->rgba, image.stored->entry.hotSpotX,
                              image.stored->entry.hotSpotY});
        }
    }
    // A document of one image keeps it in its own fields alone.
    if (doc.images.empty())
        images.push_back(std::move(current));
    return images;
}

std::vector<CursorImage> cursorImages(const Document& doc) {
    return cursorImages(doc, currentCursorImage(doc));
}

std::vector<std::uint8_t> cursorFileOf(const Document& doc) {
    if (!doc.images.empty())
        return writeIconFamily(Kind::Cursor, familyEntries(doc));
    // With an empty list familyEntries would return nothing, so the one image is encoded straight
    // from the fields.
    EditedImage image;
    image.colour = doc.picToUse.bitmap();
    image.mask = doc.picMask.bitmap();
    image.hotSpotX = doc.hotSpotX;
    image.hotSpotY = doc.hotSpotY;
    const FamilyEntry entry = encodedEntry(image);
    return writeIconFamily(Kind::Cursor, {&entry, 1});
}

}  // namespace kelvo::document
