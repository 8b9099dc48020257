/*
 * Turns made images into the bytes of one icon or cursor file: each becomes an EditedImage, then
 * an encoded entry, and writeIconFamily() joins the entries.
 */
#include "document/made_file.h"

#include "document/entry_encode.h"
#include "document/family_writer.h"

namespace kelvo::document {

namespace {

EditedImage editedImage(const MadeImage& image) {
    EditedImage edited;
    edited.storage = image.storedAsPng ? EntryStorage::Png : EntryStorage::Bitmap;
    // Indexed images carry colour and mask as they are; the others carry only RGBA pixels, with
    // `alpha` set to say so.
    if (image.palette) {
        edited.colour = image.palette->colour;
        edited.mask = image.palette->mask;
    } else {
        edited.rgba = image.pixels;
        edited.alpha = true;
    }
    edited.hotSpotX = image.hotSpot.x;
    edited.hotSpotY = image.hotSpot.y;
    return edited;
}

}  // namespace

std::vector<std::uint8_t> madeFileBytes(const std::vector<MadeImage>& images, Kind kind) {
    std::vector<FamilyEntry> entries;
    entries.reserve(images.size());
    for (const MadeImage& image : images) entries.push_back(encodedEntry(editedImage(image)));
    return writeIconFamily(kind, entries);
}

}  // namespace kelvo::document
