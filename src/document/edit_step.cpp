#include "document/edit_step.h"

#include <algorithm>

#include "document/document_images.h"

namespace kelvo::document {

namespace {

bool sameLayout(const WholePicture& a, const Document& doc) {
    const raster::Bitmap& colour = doc.picToUse.bitmap();
    const raster::Bitmap& mask = doc.picMask.bitmap();
    return a.format.kind == doc.format.kind && a.format.detail == doc.format.detail &&
           a.palette == doc.palette && a.colour.width() == colour.width() &&
           a.colour.height() == colour.height() && a.colour.bitCount() == colour.bitCount() &&
           a.colour.palette() == colour.palette() && a.mask.width() == mask.width() &&
           a.mask.height() == mask.height() && a.mask.palette() == mask.palette();
}

// The bounds of the pixels where `a` and `b` (same size) differ.
raster::Rect differingBounds(const raster::Bitmap& a, const raster::Bitmap& b) {
    raster::Rect bounds;
    const int width = a.width();
    for (int y = 0; y < a.height(); ++y) {
        const auto row = a.indices().begin() + std::ptrdiff_t(y) * width;
        const auto other = b.indices().begin() + std::ptrdiff_t(y) * width;
        const auto first = std::mismatch(row, row + width, other).first;
        if (first == row + width)
            continue;
        int last = width;
        while (row[last - 1] == other[last - 1]) --last;
        bounds = bounds.united({int(first - row), y, last, y + 1});
    }
    return bounds;
}

void appendRect(std::vector<std::uint8_t>& out, const raster::Bitmap& bitmap, raster::Rect r) {
    for (int y = r.top; y < r.bottom; ++y) {
        const auto row = bitmap.indices().begin() + std::ptrdiff_t(y) * bitmap.width();
        out.insert(out.end(), row + r.left, row + r.right);
    }
}

// Writes a rectangle's rows from `from` into `bitmap`; returns where they ended.
const std::uint8_t* writeRect(raster::Bitmap& bitmap, raster::Rect r, const std::uint8_t* from) {
    for (int y = r.top; y < r.bottom; ++y) {
        const auto row = bitmap.indices().begin() + std::ptrdiff_t(y) * bitmap.width();
        std::copy_n(from, r.width(), row + r.left);
        from += r.width();
    }
    return from;
}

std::vector<std::uint8_t> rectBytes(const raster::Bitmap& colour, const raster::Bitmap& mask,
                                    raster::Rect r) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * std::size_t(r.width()) * std::size_t(r.height()));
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
    loadState(doc, *list.images.at(list.current).state);
}

// The images with the current one's state in its place, as a step brings them back.
std::unique_ptr<ImageList> listOf(const std::vector<DocumentImage>& images, std::size_t current,
                                  const ImageState& state) {
    auto list = std::make_unique<ImageList>(ImageList{images, current});
    list->images.at(current).state = std::make_shared<const ImageState>(state);
    return list;
}

void restore(Document& doc, raster::Rect r, const std::vector<std::uint8_t>& bytes) {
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
    step.rect = differingBounds(was.colour, colour).united(differingBounds(was.mask, mask));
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
    if (list) {
        restore(doc, *list);
        return;
    }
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
