/*
 * Collects findings about a family of images or a single picture, and labels them for the reader.
 * Comparing the images with each other needs only their sizes, depths and hot spots, while
 * checking one picture first brings it into colour and mask form. Findings refer to images by
 * zero-based index, and a negative index is left unlabelled. nameTheImages rewrites the texts in
 * place, so it belongs after the last finding is added and must run once, or the labels pile up.
 */
#include "document/family_check.h"

#include <algorithm>

#include "document/cursor_image.h"
#include "document/theme_check.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

void checkSizesAndDepths(std::span<const ImageFacts> images, std::vector<Finding>& out) {
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            const ImageFacts& a = images[earlier];
            const ImageFacts& b = images[i];
            if (a.width != b.width || a.height != b.height || a.bitCount != b.bitCount)
                continue;
            out.push_back({FindingCode::SameSizeAndDepth,
                           raster::fillIn(raster::translate("FamilyCheck",
                                                            "It has the size and depth of image "
                                                            "%1, so programs show only one of the "
                                                            "two."),
                                          {std::to_string(earlier + 1)}),
                           {},
                           int(i)});
            // One finding for each later image, naming the earliest match. If images 1, 2 and 3
            // are alike, images 2 and 3 each get a finding that names image 1.
            break;
        }
}

// The mask a picture shows by: its own, or where alpha leaves nothing.
raster::Bitmap maskOf(const raster::IconPicture& picture) {
    // A mask of another width is taken as not supplied, and one is built from alpha. Only alpha 0
    // becomes transparent; a pixel with alpha 1 counts as opaque.
    if (picture.mask.width() == picture.rgba.width)
        return picture.mask;
    raster::Bitmap mask(picture.rgba.width, picture.rgba.height, 1);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.setIndex(x, y, raster::alphaOf(picture.rgba.pixel(x, y)) == 0 ? 1 : 0);
    return mask;
}

// A picture held in alpha as colour and mask, black under the mask as no screen is inverted.
raster::Bitmap colourOf(const raster::IconPicture& picture, const raster::Bitmap& mask) {
    raster::Bitmap colour(picture.rgba.width, picture.rgba.height, 24);
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            if (mask.index(x, y) == 0)
                colour.setPixel(x, y, raster::colourOfArgb(picture.rgba.pixel(x, y)));
    return colour;
}

}  // namespace

std::vector<Finding> checkImagesTogether(std::span<const ImageFacts> images, Kind kind) {
    std::vector<Finding> findings;
    checkSizesAndDepths(images, findings);
    if (kind != Kind::Cursor)
        return findings;
    std::vector<CursorImage> cursors;
    // The facts hold no pixels, so each cursor gets a blank picture of the right size. The order
    // is kept, so positions match those in `images`.
    for (const ImageFacts& image : images)
        cursors.push_back(
            {raster::RgbaImage(image.width, image.height), image.hotSpotX, image.hotSpotY});
    const std::vector<Finding> hotSpots = checkCursorHotSpots(cursors);
    findings.insert(findings.end(), hotSpots.begin(), hotSpots.end());
    return findings;
}

std::vector<Finding> checkPicture(const raster::IconPicture& picture, Kind kind, int hotSpotX,
                                  int hotSpotY) {
    // The picture's own colour bitmap is used only if it is editable and as wide as the RGBA
    // picture; otherwise the colours come from the RGBA pixels.
    const bool parts = picture.editable && picture.colour.width() == picture.rgba.width;
    const raster::Bitmap mask = maskOf(picture);
    const raster::Bitmap colour = parts ? picture.colour : colourOf(picture, mask);
    return checkImage({colour, mask, kind, -1, hotSpotX, hotSpotY});
}

void nameTheImages(CheckReport& report) {
    const std::size_t count = report.images.size();
    // A lone image needs no label to tell it apart.
    if (count < 2)
        return;
    // Findings with a negative index come first, then the images in order. The stable sort keeps
    // the findings of one image in the order they were made.
    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.image < b.image; });
    for (Finding& finding : report.findings) {
        if (finding.image < 0)
            continue;
        const auto index = std::size_t(finding.image);
        // The old text is passed in as %4 before it is replaced. Index 1 of three images gives
        // "Image 2 of 3", then the description and that text. The index must be within
        // report.images.
        finding.text = raster::fillIn(raster::translate("FamilyCheck", "Image %1 of %2, %3: %4"),
                                      {std::to_string(index + 1), std::to_string(count),
                                       report.images[index].description, finding.text});
    }
}

}  // namespace kelvo::document
