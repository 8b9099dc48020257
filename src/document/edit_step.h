#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "raster/bitmap.h"
#include "raster/geometry.h"

namespace kelvo::document {

// The document as an edit found it, to compare its result with.
struct DocumentSnapshot {
    ImageState image;  // the current image's
    std::vector<DocumentImage> images;
    std::size_t currentImage = 0;
};

// A document's images with the current one's state in its place.
struct ImageList {
    std::vector<DocumentImage> images;
    std::size_t current = 0;
};

// What one edit changed. Pixel edits keep only the smallest rectangle holding every changed
// colour pixel and mask bit, before and after (colour indices, then mask bits, row by row);
// an edit of the format or colour table keeps both whole pictures, and one that added or
// removed images both lists of images.
struct EditStep {
    std::uint64_t id = 0;
    std::string name;
    // The image it changed, made current again before it is undone or redone.
    std::size_t image = 0;
    raster::Rect rect;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;
    raster::Point hotSpotBefore;
    raster::Point hotSpotAfter;
    // Held apart, so the many pixel steps stay small.
    std::unique_ptr<WholePicture> wholeBefore;
    std::unique_ptr<WholePicture> wholeAfter;
    std::unique_ptr<ImageList> imagesBefore;
    std::unique_ptr<ImageList> imagesAfter;

    // The memory the step holds, its own size included.
    std::size_t bytes() const;
    // Undone or redone, it brings back another format, colour table or image.
    bool replacesPicture() const { return wholeAfter != nullptr || imagesAfter != nullptr; }
};

DocumentSnapshot snapshotOf(const Document& doc);

// The step from `before` to the document as it is now; none when nothing changed.
std::optional<EditStep> stepBetween(const DocumentSnapshot& before, const Document& now);

// Puts the document as it was before the step, or as the step left it.
void applyBefore(const EditStep& step, Document& doc);
void applyAfter(const EditStep& step, Document& doc);

}  // namespace kelvo::document
