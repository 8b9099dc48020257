#include "document/document_cursor_images.h"

#include <utility>

#include "document/entry_encode.h"
#include "document/family_writer.h"

namespace kelvo::document {

CursorImage cursorImageOf(const raster::Bitmap& colour, const raster::Bitmap& mask, int hotSpotX,
                          int hotSpotY) {
    CursorImage image{raster::RgbaImage(colour.width(), colour.height()), hotSpotX, hotSpotY};
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            if (mask.pixel(x, y) != raster::kWhite)
                image.picture.setPixel(x, y, raster::argb(colour.pixel(x, y), 0xFF));
    return image;
}

CursorImage currentCursorImage(const Document& doc) {
    return cursorImageOf(doc.picToUse.bitmap(), doc.picMask.bitmap(), doc.hotSpotX, doc.hotSpotY);
}

std::vector<CursorImage> cursorImages(const Document&, CursorImage current) {
    std::vector<CursorImage> images;
    images.push_back(std::move(current));
    return images;
}

std::vector<CursorImage> cursorImages(const Document& doc) {
    return cursorImages(doc, currentCursorImage(doc));
}

std::vector<std::uint8_t> cursorFileOf(const Document& doc) {
    EditedImage image;
    image.colour = doc.picToUse.bitmap();
    image.mask = doc.picMask.bitmap();
    image.hotSpotX = doc.hotSpotX;
    image.hotSpotY = doc.hotSpotY;
    const FamilyEntry entry = encodedEntry(image);
    return writeIconFamily(Kind::Cursor, {&entry, 1});
}

}  // namespace kelvo::document
