/*
 * Covers the steps of pasting a picture: telling whether the clipboard still holds our own copy,
 * whether its palette fits the document, which colours and alpha an image of a given depth takes,
 * and how the result becomes a floating selection. In the masks white means transparent and black
 * opaque. The random draws are replaced by a counter, so the points sampled are known.
 */
#include <gtest/gtest.h>

#include "document/document.h"
#include "selection/clipboard_picture.h"

namespace kelvo::selection {
namespace {

using raster::Bitmap;

Bitmap picture(int w, int h, raster::Colour c) {
    Bitmap b(w, h, 24);
    b.fill(c);
    return b;
}

// Draws 0, 1, 2, ... modulo the bound, so every test sees the same points.
std::function<int(int)> counting() {
    // The counter is shared because std::function may be copied, and the copies must carry on one
    // sequence.
    auto next = std::make_shared<int>(0);
    return [next](int bound) { return (*next)++ % bound; };
}

TEST(OwnCopy, IsRecognisedBySizeAndSampledColours) {
    const Bitmap own = picture(10, 10, 0x123456);
    EXPECT_TRUE(isOwnCopy(own, own, counting()));
    EXPECT_FALSE(isOwnCopy(picture(10, 9, 0x123456), own, counting()));
    EXPECT_FALSE(isOwnCopy(picture(10, 10, 0x123457), own, counting()));

    Bitmap oneDiffers = own;
    oneDiffers.setPixel(0, 1, 0);  // the first sample point: x 0, then y 1
    EXPECT_FALSE(isOwnCopy(oneDiffers, own, counting()));
    Bitmap unsampled = own;
    // With a bound of 10, x always draws an even number and y an odd one, so (9, 0) is never
    // looked at and the change goes unnoticed.
    unsampled.setPixel(9, 0, 0);
    EXPECT_TRUE(isOwnCopy(unsampled, own, counting()));
}

TEST(OwnCopy, WithNoSamplesTheSizeAloneDecides) {
    const Bitmap empty(0, 0, 24);
    // An empty picture has no point to draw, so calling the generator at all fails the test.
    EXPECT_TRUE(isOwnCopy(empty, empty, [](int) -> int { throw std::logic_error("sampled"); }));
}

// The document's palette takes four bytes an entry, in the order blue, green, red, with the fourth
// left alone. Entries beyond the given colours keep their initial value.
document::Document documentWith(int detail, const std::vector<raster::Colour>& colours) {
    document::Document doc;
    doc.format.setDetail(detail);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        doc.palette[4 * i] = raster::blueOf(colours[i]);
        doc.palette[4 * i + 1] = raster::greenOf(colours[i]);
        doc.palette[4 * i + 2] = raster::redOf(colours[i]);
    }
    return doc;
}

TEST(DocumentPalette, MatchesOnlyTheSameDepthAndEveryEntry) {
    std::vector<raster::Colour> sixteen(16);
    // Sixteen different greys from black to 0xFFFFFF, so a change to one entry cannot be hidden by
    // another.
    for (std::size_t i = 0; i < 16; ++i) sixteen[i] = raster::Colour(0x111111 * i);
    const document::Document doc = documentWith(0, sixteen);
    EXPECT_TRUE(matchesDocumentPalette(Bitmap(3, 3, 4, sixteen), doc));
    EXPECT_FALSE(matchesDocumentPalette(Bitmap(3, 3, 8, sixteen), doc));
    EXPECT_FALSE(matchesDocumentPalette(picture(3, 3, 0), doc));
    std::vector<raster::Colour> changed = sixteen;
    changed[15] = 0x010203;
    EXPECT_FALSE(matchesDocumentPalette(Bitmap(3, 3, 4, changed), doc));
    // A shorter table counts its missing entries as black.
    std::vector<raster::Colour> blackTail(sixteen.begin(), sixteen.begin() + 8);
    // Entry 8 is 0x888888 in the document but counts as black in the shorter table.
    EXPECT_FALSE(matchesDocumentPalette(Bitmap(3, 3, 4, blackTail), doc));
    EXPECT_TRUE(matchesDocumentPalette(Bitmap(3, 3, 4, blackTail), documentWith(0, blackTail)));
}

TEST(PastedSelection, TakesTheOwnMaskOrIsFullyOpaqueAtTheTopLeft) {
    const Bitmap colours = picture(4, 3, 0xFF0000);
    Bitmap mask(4, 3, 1);
    // All white is the opposite of the opaque mask made when none is given, so the two cases
    // cannot be confused.
    mask.fill(raster::kWhite);
    const FloatingSelection own = pastedSelection(colours, &mask);
    EXPECT_EQ(own.mask, mask);
    EXPECT_EQ(own.colour, colours);
    EXPECT_EQ(own.selX, 0);
    EXPECT_EQ(own.selY, 0);
    const FloatingSelection other = pastedSelection(colours, nullptr);
    ASSERT_EQ(other.mask.width(), 4);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(other.mask.pixel(x, y), raster::kBlack);
}

// A picture with alpha: an image of 32 bits keeps it, its pixels of alpha 0 transparent; the
// others take its colours alone, as they take any picture.
TEST(PastedSelection, APictureWithAlphaKeepsItOnImagesOf32BitsAlone) {
    // Alphas of a half, none and full show that only alpha 0 turns the mask white; the half stays
    // in the colour bitmap.
    Bitmap withAlpha(3, 1, 32);
    withAlpha.setPixel(0, 0, 0x0000FF, 0x80);
    withAlpha.setPixel(1, 0, 0x00FF00, 0);
    withAlpha.setPixel(2, 0, 0xFF0000, 0xFF);
    const FloatingSelection kept = pastedSelection(pictureForImage(withAlpha, 32), nullptr);
    EXPECT_EQ(kept.colour, withAlpha);
    EXPECT_EQ(kept.mask.pixel(0, 0), raster::kBlack);
    EXPECT_EQ(kept.mask.pixel(1, 0), raster::kWhite);
    EXPECT_EQ(kept.mask.pixel(2, 0), raster::kBlack);
    // Here the pixel of alpha 0 gets its green back and is pasted opaque, since the alpha is
    // dropped before the mask is made.
    for (const int bits : {4, 8, 24}) {
        const Bitmap colours = pictureForImage(withAlpha, bits);
        EXPECT_EQ(colours.bitCount(), 24);
        EXPECT_EQ(colours.pixel(1, 0), 0x00FF00u);
        const FloatingSelection opaque = pastedSelection(colours, nullptr);
        EXPECT_EQ(opaque.mask.pixel(1, 0), raster::kBlack);
    }
    const Bitmap rgb = picture(2, 2, 0x123456);
    EXPECT_EQ(pictureForImage(rgb, 32), rgb);

    // Images without a palette take any picture's colours as they are: no palette to match.
    document::Document image;
    image.format.bitCount = 32;
    EXPECT_TRUE(matchesDocumentPalette(withAlpha, image));
    EXPECT_TRUE(matchesDocumentPalette(rgb, image));
}

}  // namespace
}  // namespace kelvo::selection
