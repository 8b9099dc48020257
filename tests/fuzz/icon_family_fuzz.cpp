// Reads untrusted bytes as a whole icon family; what reads must write back and read to the
// same entries and pictures, and every editable picture must encode and read again.
#include <cstdint>

#include "document/document_io.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/icon_family.h"

namespace kelvo::fuzz {

namespace {

using document::FamilyImage;

// The image must have a decoded picture, as it is used here without a check. Only a 32-bit picture
// is marked as having alpha, whichever storage is asked for.
document::EditedImage editable(const FamilyImage& image, document::EntryStorage storage) {
    document::EditedImage edited;
    edited.storage = storage;
    edited.alpha = image.picture->bitCount == 32;
    edited.rgba = image.picture->rgba;
    edited.colour = image.picture->colour;
    edited.mask = image.picture->mask;
    return edited;
}

// The counts are compared first, so that the index is good for both lists. Likewise both pictures
// must be present or both absent before their pixels are compared.
void requireSame(const document::IconFamily& a, const document::IconFamily& b) {
    if (a.images.size() != b.images.size())
        __builtin_trap();
    for (std::size_t i = 0; i < a.images.size(); ++i) {
        const FamilyImage& x = a.images[i];
        const FamilyImage& y = b.images[i];
        if (x.entry.bytes != y.entry.bytes || x.picture.has_value() != y.picture.has_value() ||
            (x.picture && !(x.picture->rgba == y.picture->rgba)))
            __builtin_trap();
    }
}

void readInput(std::span<const std::uint8_t> input) {
    document::IconFamily family;
    try {
        family = document::readIconFamily(input, "input.ico");
    } catch (const document::DocumentError&) {
        return;
    }
    std::vector<document::FamilyEntry> kept;
    std::vector<document::FamilyEntry> encoded;
    for (const FamilyImage& image : family.images) {
        // Every entry is kept, even one without a decoded picture, so both families line up index
        // by index.
        kept.push_back(document::keptEntry(image.entry));
        if (image.picture && image.picture->editable)
            for (const auto storage : {document::EntryStorage::Bitmap, document::EntryStorage::Png})
                encoded.push_back(document::encodedEntry(editable(image, storage)));
    }
    // Type 2 is a cursor; anything else the reader lets through is written as an icon.
    const document::Kind kind = family.type == 2 ? document::Kind::Cursor : document::Kind::Icon;
    // Nothing is caught from here on, so a family that the reader refuses after writing ends the
    // run as a crash.
    requireSame(family,
                document::readIconFamily(document::writeIconFamily(kind, kept), "again.ico"));
    // The result is not compared; it is enough that the encoded entries read again. Without an
    // editable picture there is nothing to write, so the step is skipped.
    if (!encoded.empty())
        document::readIconFamily(document::writeIconFamily(kind, encoded), "encoded.ico");
}

}  // namespace

}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvo::fuzz::readInput({data, size});
    return 0;
}
