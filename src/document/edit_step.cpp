/*
 * Records what an edit did to a document as a step and plays that step in either direction. A
 * snapshot taken before the edit is compared with the live document afterwards, from the widest
 * scope to the narrowest: the list of images, then the layout, then the pixels. The first level
 * that differs decides what is stored, and the pointers left null tell applySide which branch to
 * take. A pixel step holds bytes without their layout, so it fits only a document with the sizes
 * and depths it was made from, and steps must be applied in sequence.
 */
#include "document/edit_step.h"

#include <algorithm>
#include <utility>

#include "document/document_images.h"

namespace kelvo::document {

namespace {

// A pixel step cannot bring back anything compared here. Equal layouts also let differingBounds
// take the pixel size and row length from one bitmap and use them on the other.
bool sameLayout(const WholePicture& a, const Document& doc) {
    const raster::Bitmap& colour = doc.picToUse.bitmap();
    const raster::Bitmap& mask = doc.picMask.bitmap();
    return a.format.kind == doc.format.kind && a.format.detail == doc.format.detail &&
           a.palette == doc.palette && a.colour.width() == colour.width() &&
           a.colour.height() == colour.height() && a.colour.bitCount() == colour.bitCount() &&
           a.colour.palette() == colour.palette() && a.mask.width() == mask.width() &&
           a.mask.height() == mask.height() && a.mask.palette() == mask.palette();
}

// The bytes of a row's pixels: an index each in a palette bitmap, a stored word otherwise.
std::size_t pixelBytes(const raster::Bitmap& b) {
    return b.isPalette() ? 1 : sizeof(raster::Colour);
}
const std::uint8_t* rowBytes(const raster::Bitmap& b, int y) {
    // Rows lie end to end without padding: in a bitmap 10 wide, row 3 starts at element 30. The
    // offset counts elements, and the pointer's type scales it for stored words.
    const std::size_t first = std::size_t(y) * std::size_t(b.width());
    return b.isPalette() ? b.indices().data() + first
                         : reinterpret_cast<const std::uint8_t*>(b.colours().data() + first);
}
std::uint8_t* rowBytes(raster::Bitmap& b, int y) {
    // std::as_const selects the const overload; without it this function would call itself
    // forever. Casting the const away is allowed because `b` itself is not const.
    return const_cast<std::uint8_t*>(rowBytes(std::as_const(b), y));
}

// The bounds of the pixels where `a` and `b` (same size and depth) differ.
raster::Rect differingBounds(const raster::Bitmap& a, const raster::Bitmap& b) {
    raster::Rect bounds;
    const std::size_t pixel = pixelBytes(a);
    const std::size_t width = std::size_t(a.width()) * pixel;
    for (int y = 0; y < a.height(); ++y) {
        const std::uint8_t* row = rowBytes(a, y);
        const std::uint8_t* other = rowBytes(b, y);
        const std::uint8_t* first = std::mismatch(row, row + width, other).first;
        if (first == row + width)
            continue;
        // `last` is one past the last differing byte. The row is known to differ at `first`, so
        // the loop stops there at the latest and needs no test for zero.
        std::size_t last = width;
        while (row[last - 1] == other[last - 1]) --last;
        // Byte offsets become pixels, the left edge rounded down and the right edge up. With
        // 4-byte pixels and bytes 5 to 9 differing, `first` is at 5 and `last` is 10, giving left
        // 1 and right 3: pixels 1 and 2.
        bounds = bounds.united(
            {int(std::size_t(first - row) / pixel), y, int((last + pixel - 1) / pixel), y + 1});
    }
    return bounds;
}

void appendRect(std::vector<std::uint8_t>& out, const raster::Bitmap& bitmap, raster::Rect r) {
    const std::size_t pixel = pixelBytes(bitmap);
    for (int y = r.top; y < r.bottom; ++y) {
        const std::uint8_t* row = rowBytes(bitmap, y);
        out.insert(out.end(), row + std::size_t(r.left) * pixel,
                   row + std::size_t(r.right) * pixel);
    }
}

// Writes a rectangle's rows from `from` into `bitmap`; returns where they ended.
const std::uint8_t* writeRect(raster::Bitmap& bitmap, raster::Rect r, const std::uint8_t* from) {
    // Nothing is checked here: the rectangle must lie inside the bitmap, and `from` must hold its
    // full width times height in pixels of this bitmap's size.
    const std::size_t pixel = pixelBytes(bitmap);
    const std::size_t length = std::size_t(r.width()) * pixel;
    for (int y = r.top; y < r.bottom; ++y) {
        std::copy_n(from, length, rowBytes(bitmap, y) + std::size_t(r.left) * pixel);
        from += length;
    }
    return from;
}

std::vector<std::uint8_t> rectBytes(const raster::Bitmap& colour, const raster::Bitmap& mask,
                                    raster::Rect r) {
    std::vector<std::uint8_t> bytes;
    // One byte a pixel for each of the two bitmaps, exact for a palette picture. Wider colour
    // pixels need more, and the vector grows.
    bytes.reserve(2 * std::size_t(r.width()) * std::size_t(r.height()));
    // The colour goes first because restore reads it first and takes the mask from where the
    // colour ended; no offset is stored.
    appendRect(bytes, colour, r);
    appendRect(bytes, mask, r);
    return bytes;
}

void restore(Document& doc, const WholePicture& picture) {
    doc.format = picture.format;
    doc.palette = picture.palette;
    doc.picToUse.setBitmap(picture.colour);
    doc.picMask.setBitmap(picture.mask);
}

void restore(Document& doc, const ImageList& list) {
    doc.images = list.images;
    doc.currentImage = list.current;
    // `at` throws for an index past the end. The state dereferenced here is present because listOf
    // fills the current image's slot.
    loadState(doc, *list.images.at(list.current).state);
}

// The images with the current one's state in its place, as a step brings them back.
std::unique_ptr<ImageList> listOf(const std::vector<DocumentImage>& images, std::size_t current,
                                  const ImageState& state) {
    auto list = std::make_unique<ImageList>(ImageList{images, current});
    // Only the copied vector's pointer is replaced, so the list the caller passed keeps its own
    // entry.
    list->images.at(current).state = std::make_shared<const ImageState>(state);
    return list;
}

void restore(Document& doc, raster::Rect r, const std::vector<std::uint8_t>& bytes) {
    // A step that only moved the hot spot has an empty rectangle and no bytes to read.
    if (r.empty())
        return;
    const std::uint8_t* rest = writeRect(doc.picToUse.bitmap(), r, bytes.data());
    writeRect(doc.picMask.bitmap(), r, rest);
}

std::size_t pictureBytes(const WholePicture& picture) {
    return sizeof(WholePicture) + picture.colour.indices().capacity() +
           picture.mask.indices().capacity() +
           (picture.colour.palette().capacity() + picture.mask.palette().capacity()) *
               sizeof(raster::Colour);
}

std::size_t pictureBytes(const std::unique_ptr<WholePicture>& picture) {
    return picture ? pictureBytes(*picture) : 0;
}

// The list and the current image's state, which the step made; the other images' states are
// the document's too.
std::size_t listBytes(const std::unique_ptr<ImageList>& list) {
    if (!list)
        return 0;
    return sizeof(ImageList) + list->images.capacity() * sizeof(DocumentImage) +
           pictureBytes(list->images[list->current].state->picture);
}

}  // namespace

std::size_t EditStep::bytes() const {
    // Parts that are null count as nothing, so a pixel step adds only its name and its two runs of
    // bytes to its own size.
    return sizeof(EditStep) + name.capacity() + before.capacity() + after.capacity() +
           pictureBytes(wholeBefore) + pictureBytes(wholeAfter) + listBytes(imagesBefore) +
           listBytes(imagesAfter);
}

DocumentSnapshot snapshotOf(const Document& doc) {
    return {currentState(doc), doc.images, doc.currentImage};
}

std::optional<EditStep> stepBetween(const DocumentSnapshot& before, const Document& now) {
    EditStep step;
    step.image = now.currentImage;
    step.hotSpotBefore = before.image.hotSpot;
    step.hotSpotAfter = {now.hotSpotX, now.hotSpotY};
    // Switching to another image counts as a change of the list too. Past this point both sides
    // are the same image, so their pictures can be compared.
    if (before.images != now.images || before.currentImage != now.currentImage) {
        step.imagesBefore = listOf(before.images, before.currentImage, before.image);
        step.imagesAfter = listOf(now.images, now.currentImage, currentState(now));
        return step;
    }
    const WholePicture& was = before.image.picture;
    if (!sameLayout(was, now)) {
        step.wholeBefore = std::make_unique<WholePicture>(was);
        step.wholeAfter = std::make_unique<WholePicture>(currentState(now).picture);
        return step;
    }
    const raster::Bitmap& colour = now.picToUse.bitmap();
    const raster::Bitmap& mask = now.picMask.bitmap();
    // One rectangle serves both bitmaps. If colour changed in columns 2 to 4 and the mask in
    // columns 8 to 9 of a row, columns 2 to 9 of both are kept.
    step.rect = differingBounds(was.colour, colour).united(differingBounds(was.mask, mask));
    // A moved hot spot alone still makes a step, with an empty rectangle.
    if (step.rect.empty() && step.hotSpotBefore == step.hotSpotAfter)
        return std::nullopt;
    step.before = rectBytes(was.colour, was.mask, step.rect);
    step.after = rectBytes(colour, mask, step.rect);
    return step;
}

namespace {

// One side of a step: the images where the step added or removed some, else on the image it
// changed, made current first, the whole picture where the step replaced it or the
// rectangle's bytes.
void applySide(Document& doc, const EditStep& step, const ImageList* list,
               const WholePicture* whole, const std::vector<std::uint8_t>& bytes,
               raster::Point hotSpot) {
    // The state inside the list has its own hot spot, so the step's image index and hot spots are
    // not applied on this path.
    if (list) {
        restore(doc, *list);
        return;
    }
    // The restores below write into the document's working bitmaps, so the step's image has to be
    // the one loaded there first.
    makeImageCurrent(doc, step.image);
    if (whole)
        restore(doc, *whole);
    else
        restore(doc, step.rect, bytes);
    doc.hotSpotX = hotSpot.x;
    doc.hotSpotY = hotSpot.y;
}

}  // namespace

void applyBefore(const EditStep& step, Document& doc) {
    applySide(doc, step, step.imagesBefore.get(), step.wholeBefore.get(), step.before,
              step.hotSpotBefore);
}

void applyAfter(const EditStep& step, Document& doc) {
    applySide(doc, step, step.imagesAfter.get(), step.wholeAfter.get(), step.after,
              step.hotSpotAfter);
}

}  // namespace kelvo::document
