/*
 * Makes images whose every pixel follows from its position, and packs them into whole family
 * files. editedImage picks the patterns that suit the depth; familyFile encodes a list of such
 * images, in order, into one icon or cursor file. Nothing is random, so any expected pixel can be
 * worked out again.
 */
#include "family_samples.h"

#include "document/family_writer.h"

namespace kelvo::document::test_support {

raster::Bitmap colourPattern(int width, int height, int bitCount) {
    // Green alone tells the entries apart, as 255 - i never repeats. Above 8 bits the palette
    // stays empty.
    std::vector<raster::Colour> palette;
    if (bitCount <= 8)
        for (int i = 0; i < 1 << bitCount; ++i)
            palette.push_back(
                raster::rgb(std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(3 * i + 1)));
    raster::Bitmap b(width, height, bitCount, palette);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Indexes wrap at the palette's size: at 4 bits, (15, 2) gives 21 % 16 = 5.
            if (bitCount <= 8)
                b.setIndex(x, y, std::uint8_t((x + 3 * y) % (1 << bitCount)));
            else
                b.setPixel(
                    x, y,
                    raster::rgb(std::uint8_t(7 * x), std::uint8_t(5 * y), std::uint8_t(x ^ y)));
        }
    return b;
}

raster::Bitmap maskPattern(int width, int height) {
    raster::Bitmap mask(width, height, 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) mask.setIndex(x, y, std::uint8_t((2 * x + y) % 5 == 0));
    return mask;
}

raster::RgbaImage rgbaPattern(int width, int height) {
    raster::RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Transparent exactly where maskPattern sets a bit. Elsewhere alpha stays within 56 to
            // 255: (10, 11) gives 255 - 110 = 145.
            const auto alpha = std::uint8_t((2 * x + y) % 5 == 0 ? 0 : 255 - (x * y) % 200);
            image.setPixel(
                x, y,
                alpha == 0
                    ? 0
                    : raster::argb(raster::rgb(std::uint8_t(x), std::uint8_t(3 * y), 77), alpha));
        }
    return image;
}

EditedImage editedImage(EntryStorage storage, int bitCount, int width, int height, int hotSpotX,
                        int hotSpotY) {
    EditedImage image;
    image.storage = storage;
    image.hotSpotX = hotSpotX;
    image.hotSpotY = hotSpotY;
    // At 32 bits colour and mask are left as constructed; at the other depths rgba is.
    if (bitCount == 32) {
        image.alpha = true;
        image.rgba = rgbaPattern(width, height);
        return image;
    }
    image.colour = colourPattern(width, height, bitCount);
    image.mask = maskPattern(width, height);
    return image;
}

std::vector<std::uint8_t> familyFile(Kind kind, const std::vector<EditedImage>& images) {
    std::vector<FamilyEntry> entries;
    for (const EditedImage& image : images) entries.push_back(encodedEntry(image));
    return writeIconFamily(kind, entries);
}

}  // namespace kelvo::document::test_support
