/*
 * Checks a picture against the kept copy and the document's palette, and turns it into a floating
 * selection. Equal samples mean that the kept copy's mask can go with the picture; without a mask,
 * one is made from the picture's alpha. The conversion for an image drops alpha, so it decides
 * whether that mask can have transparent pixels.
 */
#include "selection/clipboard_picture.h"

#include <cmath>

namespace kelvo::selection {

bool isOwnCopy(const raster::Bitmap& picture, const raster::Bitmap& own,
               const std::function<int(int)>& randomBelow) {
    const int w = picture.width(), h = picture.height();
    if (w != own.width() || h != own.height())
        return false;
    // A 100 x 50 picture gives int(sqrt(5000)) = 70 draws, which may repeat a point; true means
    // equal where sampled, not everywhere.
    const int samples = int(std::sqrt(double(w) * double(h)));
    for (int i = 0; i < samples; ++i) {
        // Separate statements fix the order of the draws; as arguments of one call they could be
        // evaluated in either order.
        const int x = randomBelow(w);
        const int y = randomBelow(h);
        if (picture.pixel(x, y) != own.pixel(x, y))
            return false;
    }
    return true;
}

bool matchesDocumentPalette(const raster::Bitmap& picture, const document::Document& doc) {
    // An image without a palette takes every colour as it is.
    if (doc.format.bitCount > 8)
        return true;
    if (picture.bitCount() != doc.format.bitCount)
        return false;
    // As a bitmap file would hold it: 2^bits entries, the missing ones zero.
    const std::size_t entries = std::size_t(1) << doc.format.bitCount;
    const std::vector<raster::Colour>& palette = picture.palette();
    for (std::size_t i = 0; i < entries; ++i) {
        const raster::Colour entry = i < palette.size() ? palette[i] : raster::kBlack;
        // Stored entries are four bytes, blue first, so entry 3 starts at byte 12; a fourth byte
        // other than zero counts as a difference.
        const std::uint8_t* stored = doc.palette.data() + 4 * i;
        const bool same = stored[0] == raster::blueOf(entry) &&
                          stored[1] == raster::greenOf(entry) &&
                          stored[2] == raster::redOf(entry) && stored[3] == 0;
        if (!same)
            return false;
    }
    return true;
}

raster::Bitmap pictureForImage(const raster::Bitmap& picture, int imageBits) {
    if (!picture.isScreen() || imageBits == 32)
        return picture;
    raster::Bitmap colours(picture.width(), picture.height(), 24);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) colours.setPixel(x, y, picture.pixel(x, y));
    return colours;
}

FloatingSelection pastedSelection(const raster::Bitmap& picture, const raster::Bitmap* ownMask) {
    FloatingSelection pasted;
    pasted.colour = picture;
    // The mask is taken without a size check, so the caller must pass one as large as the picture.
    if (ownMask) {
        pasted.mask = *ownMask;
        return pasted;
    }
    pasted.mask = raster::Bitmap(picture.width(), picture.height(), 1);
    pasted.mask.fill(raster::kBlack);
    if (picture.isScreen())
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (raster::alphaOf(picture.argbPixel(x, y)) == 0)
                    pasted.mask.setPixel(x, y, raster::kWhite);
    return pasted;
}

}  // namespace kelvo::selection
