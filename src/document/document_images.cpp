/*
 * Keeps a document's list of images in step with its fields, which hold the current image while it
 * is edited. A switch writes the fields back into the list and then loads the other state, so
 * between switches the current entry's state may be stale and readers must take the fields
 * instead. States are shared and constant: a change puts a new one in place. For a save, each
 * image is compared with what was read, then kept as stored or encoded anew.
 */
#include "document/document_images.h"

#include <algorithm>

#include "document/entry_encode.h"
#include "document/icon_contents.h"
#include "document/icon_file.h"
#include "raster/translation.h"

namespace kelvo::document {

std::size_t imageCount(const Document& doc) {
    return std::max<std::size_t>(doc.images.size(), 1);
}

ImageState currentState(const Document& doc) {
    return {{doc.format, doc.palette, doc.picToUse.bitmap(), doc.picMask.bitmap()},
            {doc.hotSpotX, doc.hotSpotY}};
}

void loadState(Document& doc, const ImageState& state) {
    doc.format = state.picture.format;
    doc.palette = state.picture.palette;
    doc.picToUse.setBitmap(state.picture.colour);
    doc.picMask.setBitmap(state.picture.mask);
    doc.hotSpotX = state.hotSpot.x;
    doc.hotSpotY = state.hotSpot.y;
}

std::vector<DocumentImage> oneMadeImage(const Document& doc) {
    return {{nullptr, nullptr, std::make_shared<const ImageState>(currentState(doc))}};
}

namespace {

// An image in one of the three formats as the document would hold it once current: the
// colour table as stored (the rest black), the stored indices, also under transparent pixels.
ImageState editableState(const FamilyImage& image, Kind kind, int detail) {
    const IconEntry& entry = image.entry;
    ImageState state;
    WholePicture& picture = state.picture;
    picture.format.kind = kind;
    picture.format.setDetail(detail);
    // A stored table may be short: 10 entries copy 40 bytes and leave the rest zero. The cap keeps
    // a longer one within the palette's 1024 bytes.
    const std::size_t table = std::min(4 * entry.layout.tableEntries, picture.palette.size());
    std::copy_n(entry.bytes.begin() + std::ptrdiff_t(entry.layout.tableAt), table,
                picture.palette.begin());
    const int edge = picture.format.imageSize;
    picture.colour = raster::Bitmap(edge, edge, picture.format.bitCount,
                                    paletteColours(picture.palette, picture.format.bitCount));
    // Indices are copied rather than matched by colour, so two palette entries of the same colour
    // stay distinct.
    picture.colour.indices() = image.picture->colour.indices();
    picture.mask = raster::Bitmap(edge, edge, 1);
    picture.mask.indices() = image.picture->mask.indices();
    // Only the low byte counts: a stored 260 becomes 4.
    if (kind == Kind::Cursor)
        state.hotSpot = {entry.hotSpotX & 0xFF, entry.hotSpotY & 0xFF};
    return state;
}

}  // namespace

std::vector<DocumentImage> familyImages(IconFamily family, Kind kind, std::size_t current,
                                        const Document& doc) {
    std::vector<DocumentImage> images;
    images.reserve(family.images.size());
    for (std::size_t i = 0; i < family.images.size(); ++i) {
        auto stored = std::make_shared<const FamilyImage>(std::move(family.images[i]));
        const std::optional<int> detail = editableDetail(stored->entry);
        std::shared_ptr<const ImageState> state;
        // The document's fields must already hold this image when the list is built.
        if (i == current)
            state = std::make_shared<const ImageState>(currentState(doc));
        else if (detail && stored->picture)
            state = std::make_shared<const ImageState>(editableState(*stored, kind, *detail));
        // State and original start as one object, so an image counts as unedited until its state
        // is replaced; both are null for an image kept as stored.
        images.push_back({std::move(stored), state, state});
    }
    return images;
}

void makeImageCurrent(Document& doc, std::size_t index) {
    if (index == doc.currentImage || index >= doc.images.size() || !doc.images[index].editable())
        return;
    // Must come before loadState, which overwrites the fields and would lose the edits made since
    // the last switch.
    doc.images[doc.currentImage].state = std::make_shared<const ImageState>(currentState(doc));
    loadState(doc, *doc.images[index].state);
    doc.currentImage = index;
}

void addImage(Document& doc, const ImageState& state) {
    // An empty list gets the present image first, so the new one goes in at 1 and the switch below
    // has an entry to save the old fields into.
    if (doc.images.empty())
        doc.images = oneMadeImage(doc);
    const std::size_t at = doc.currentImage + 1;
    doc.images.insert(doc.images.begin() + std::ptrdiff_t(at),
                      {nullptr, nullptr, std::make_shared<const ImageState>(state)});
    makeImageCurrent(doc, at);
}

void removeCurrentImage(Document& doc, std::size_t next) {
    const std::size_t removed = doc.currentImage;
    if (next == removed || next >= doc.images.size() || !doc.images[next].editable())
        return;
    // The switch comes before the erase, while both indices are still valid. Removing 1 with
    // `next` 2 makes 2 current, which then slides down to 1; with `next` 0 the index stays.
    makeImageCurrent(doc, next);
    doc.images.erase(doc.images.begin() + std::ptrdiff_t(removed));
    if (doc.currentImage > removed)
        --doc.currentImage;
}

std::optional<std::size_t> nextEditableImage(const Document& doc, int step) {
    const std::size_t count = doc.images.size();
    for (std::size_t n = 1; n < count; ++n) {
        // Adding `count` before subtracting keeps the unsigned value from wrapping: from 0 of 4,
        // one step back is (0 + 4 - 1) % 4 = 3. As n stops below `count`, the current image is not
        // returned.
        const std::size_t i =
            step > 0 ? (doc.currentImage + n) % count : (doc.currentImage + count - n) % count;
        if (doc.images[i].editable())
            return i;
    }
    return std::nullopt;
}

std::optional<int> imageDetail(const Document& doc, std::size_t index) {
    // Answered from the fields before the list is touched, so index 0 also works for an empty
    // list, where at() would throw.
    if (index == doc.currentImage)
        return doc.format.detail;
    const DocumentImage& image = doc.images.at(index);
    if (!image.editable())
        return std::nullopt;
    return image.state->picture.format.detail;
}

std::string imageDescription(const Document& doc, std::size_t index) {
    if (const std::optional<int> detail = imageDetail(doc, index))
        return formatDescription(*detail);
    // An image without a detail is not editable, so it must have a stored entry.
    return entryDescription(doc.images.at(index).stored->entry);
}

std::string imageName(const Document& doc, std::size_t index) {
    return raster::fillIn(
        raster::translate("DocumentImages", "image %1 of %2, %3"),
        {std::to_string(index + 1), std::to_string(imageCount(doc)), imageDescription(doc, index)});
}

namespace {

// The state an editable image has now.
const ImageState& stateNow(const Document& doc, std::size_t index, ImageState& current) {
    // The current image's state is built in the caller's `current`, which must outlive the
    // returned reference.
    if (index != doc.currentImage)
        return *doc.images[index].state;
    current = currentState(doc);
    return current;
}

// The zoom is how the image is shown, not what it holds.
bool sameAsRead(ImageState now, const ImageState& original) {
    // `now` is a copy, so levelling the zoom leaves the document alone. Without this, viewing a
    // 32-pixel image at 20 instead of 10 would count as an edit and cost it its stored bytes.
    now.picture.format.zoom = original.picture.format.zoom;
    now.picture.format.viewSize = original.picture.format.viewSize;
    return now == original;
}

}  // namespace

bool imageEdited(const Document& doc, std::size_t index) {
    const DocumentImage& image = doc.images.at(index);
    if (!image.editable())
        return false;
    ImageState current;
    // The null tests come first, so an image made in the editor counts as edited before `original`
    // is dereferenced.
    return !image.original || !image.stored ||
           !sameAsRead(stateNow(doc, index, current), *image.original);
}

std::vector<FamilyEntry> familyEntries(const Document& doc) {
    std::vector<FamilyEntry> entries;
    entries.reserve(doc.images.size());
    for (std::size_t i = 0; i < doc.images.size(); ++i) {
        if (!imageEdited(doc, i)) {
            // `stored` is set here: an editable image without it counts as edited, and one that is
            // not editable must have it.
            entries.push_back(keptEntry(doc.images[i].stored->entry));
            continue;
        }
        ImageState current;
        const ImageState& state = stateNow(doc, i, current);
        EditedImage edited;
        edited.colour = state.picture.colour;
        edited.mask = state.picture.mask;
        edited.hotSpotX = state.hotSpot.x;
        edited.hotSpotY = state.hotSpot.y;
        entries.push_back(encodedEntry(edited));
    }
    return entries;
}

}  // namespace kelvo::document
