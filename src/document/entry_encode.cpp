/*
 * Turns an edited image into one entry's bytes, size, depth and hot spot. The parts are checked
 * first, since the loops further on index colour and mask together without testing. Bitmap storage
 * goes straight to its encoder, while PNG storage must find a place for the one-bit mask: the
 * alpha channel, a key colour or a key palette entry. The palette route may end at a greater depth
 * than it began with, so for a PNG the entry's depth comes from the encoding and not from the
 * image.
 */
#include "document/entry_encode.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "raster/icon_bitmap.h"
#include "raster/png_codec.h"

namespace kelvo::document {

namespace {

bool transparentAt(const raster::Bitmap& mask, std::size_t i) {
    return mask.indices()[i] != 0;
}

bool anyTransparent(const raster::Bitmap& mask) {
    return std::any_of(mask.indices().begin(), mask.indices().end(),
                       [](std::uint8_t bit) { return bit != 0; });
}

raster::RgbaImage withAlpha(const raster::Bitmap& colour, const raster::Bitmap& mask) {
    raster::RgbaImage rgba(colour.width(), colour.height());
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            if (mask.index(x, y) == 0)
                rgba.setPixel(x, y, raster::argb(colour.pixel(x, y), 0xFF));
    return rgba;
}

// The lowest colour no opaque pixel has; one always exists, as an image has fewer pixels
// than there are colours.
raster::Colour unusedColour(const raster::Bitmap& colour, const raster::Bitmap& mask) {
    std::vector<raster::Colour> used;
    // Colours under the mask are left out, since they are overwritten and so may be reused as the
    // key. Masking with kWhite makes the sort compare colour bits alone.
    for (std::size_t i = 0; i < colour.colours().size(); ++i)
        if (!transparentAt(mask, i))
            used.push_back(colour.colours()[i] & raster::kWhite);
    std::sort(used.begin(), used.end());
    raster::Colour c = 0;
    // `c` is the lowest value not yet ruled out. For 0, 1, 1, 3 it becomes 1, 2 and 2 again, then
    // 3 is above it and 2 is returned. With no opaque pixel it stays 0.
    for (const raster::Colour u : used) {
        if (u > c)
            break;
        c = u + 1;
    }
    return c;
}

std::vector<std::uint8_t> rgbPng(const raster::Bitmap& colour, const raster::Bitmap& mask) {
    if (!anyTransparent(mask))
        return raster::encodePngRgb(colour);
    const raster::Colour key = unusedColour(colour, mask);
    // The key is written into a copy; the caller's image keeps the colours under its mask.
    raster::Bitmap keyed = colour;
    for (std::size_t i = 0; i < keyed.colours().size(); ++i)
        if (transparentAt(mask, i))
            keyed.colours()[i] = key;
    return raster::encodePngRgb(keyed, key);
}

std::optional<std::uint8_t> unusedIndex(const raster::Bitmap& colour, const raster::Bitmap& mask) {
    // One flag for each index the depth allows, 16 at 4 bits, whatever the palette's own length.
    std::vector<bool> used(std::size_t{1} << colour.bitCount(), false);
    for (std::size_t i = 0; i < colour.indices().size(); ++i)
        if (!transparentAt(mask, i))
            used[colour.indices()[i]] = true;
    const auto free = std::find(used.begin(), used.end(), false);
    if (free == used.end())
        return std::nullopt;
    return std::uint8_t(free - used.begin());
}

// The palette bitmap at 8 bits, with one more entry past those of its depth.
raster::Bitmap widened(const raster::Bitmap& colour) {
    std::vector<raster::Colour> palette = colour.palette();
    // At 4 bits the palette becomes 17 entries long, so the added one is at index 16 even if the
    // palette was shorter. The indices can be copied unchanged, as each takes a byte at every
    // palette depth.
    palette.resize((std::size_t{1} << colour.bitCount()) + 1, raster::kBlack);
    raster::Bitmap wide(colour.width(), colour.height(), 8, std::move(palette));
    wide.indices() = colour.indices();
    return wide;
}

struct EncodedPng {
    std::vector<std::uint8_t> bytes;
    int bitCount;
};

EncodedPng palettePng(const raster::Bitmap& colour, const raster::Bitmap& mask) {
    if (!anyTransparent(mask))
        return {raster::encodePngPalette(colour), colour.bitCount()};
    raster::Bitmap target = colour;
    std::optional<std::uint8_t> free = unusedIndex(target, mask);
    if (!free && target.bitCount() < 8) {
        // Taken before `target` is widened: at 4 bits this gives 16, the added entry, while 1 << 8
        // would no longer fit the byte.
        free = std::uint8_t(1 << target.bitCount());
        target = widened(colour);
    }
    // Reached only at 8 bits with all 256 entries in use, when no index is left to mark as
    // transparent.
    if (!free)
        return {raster::encodePngRgba(withAlpha(colour, mask)), 32};
    for (std::size_t i = 0; i < target.indices().size(); ++i)
        if (transparentAt(mask, i))
            target.indices()[i] = *free;
    return {raster::encodePngPalette(target, *free), target.bitCount()};
}

EncodedPng pngOf(const EditedImage& image) {
    if (image.alpha)
        return {raster::encodePngRgba(image.rgba), 32};
    if (image.colour.bitCount() == 24)
        return {rgbPng(image.colour, image.mask), 24};
    return palettePng(image.colour, image.mask);
}

void requireParts(const EditedImage& image) {
    // With alpha set, `colour` and `mask` are not read by either encoding, so they may be empty.
    if (image.alpha) {
        if (image.rgba.width <= 0 || image.rgba.height <= 0)
            throw std::invalid_argument("a 32-bit image needs its pixels");
        return;
    }
    const int bits = image.colour.bitCount();
    // The mask must match the colour in size because one running index addresses both.
    if ((bits != 1 && bits != 4 && bits != 8 && bits != 24) || image.mask.bitCount() != 1 ||
        image.mask.width() != image.colour.width() ||
        image.mask.height() != image.colour.height() || image.colour.width() <= 0)
        throw std::invalid_argument(
            "an image needs a colour bitmap of 1, 4, 8 or 24 bits and its mask");
}

}  // namespace

FamilyEntry encodedEntry(const EditedImage& image) {
    requireParts(image);
    FamilyEntry entry;
    entry.width = image.alpha ? image.rgba.width : image.colour.width();
    entry.height = image.alpha ? image.rgba.height : image.colour.height();
    entry.hotSpotX = image.hotSpotX;
    entry.hotSpotY = image.hotSpotY;
    if (image.storage == EntryStorage::Png) {
        EncodedPng png = pngOf(image);
        entry.bytes = std::move(png.bytes);
        entry.bitCount = png.bitCount;
        return entry;
    }
    entry.bytes = image.alpha ? raster::encodeIconBitmap(image.rgba)
                              : raster::encodeIconBitmap(image.colour, image.mask);
    entry.bitCount = image.alpha ? 32 : image.colour.bitCount();
    return entry;
}

}  // namespace kelvo::document
