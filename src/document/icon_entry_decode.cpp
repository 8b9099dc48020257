/*
 * Turns the stored bytes of one image into a picture to show and, where the format allows, into
 * the colour bitmap and mask that can be edited. Bitmaps go straight to the raster reader. A PNG
 * is decoded to RGBA first, its mask is taken from the alpha, and a palette or 24-bit RGB image
 * then gets a colour bitmap as well.
 */
#include "document/icon_entry_decode.h"

#include <algorithm>

#include "raster/png_codec.h"

namespace kelvo::document {

namespace {

constexpr raster::PngLimits kEntryLimits{
    raster::kLargestIconEdge,
    std::uint64_t(raster::kLargestIconEdge) * std::uint64_t(raster::kLargestIconEdge)};

raster::Bitmap maskFromAlpha(const raster::RgbaImage& rgba) {
    raster::Bitmap mask(rgba.width, rgba.height, 1);
    // Only an alpha of exactly 0 counts as transparent; a pixel of alpha 1 is still drawn as far
    // as the mask goes.
    for (std::size_t i = 0; i < rgba.pixels.size(); ++i)
        mask.indices()[i] = raster::alphaOf(rgba.pixels[i]) == 0 ? 1 : 0;
    return mask;
}

bool onlyOpaqueOrClear(const std::vector<std::uint8_t>& alpha) {
    return std::all_of(alpha.begin(), alpha.end(),
                       [](std::uint8_t a) { return a == 0 || a == 255; });
}

// A palette PNG of 1, 4 or 8 bits whose entries are opaque or fully transparent keeps its
// palette and indices; transparent pixels keep their index, with the mask set.
void paletteParts(raster::PngPicture& png, raster::IconPicture& picture) {
    const int bits = png.bitDepth;
    // Returning here leaves the colour bitmap empty, which fromPng recognises by its width of 0.
    if (bits == 2 || !onlyOpaqueOrClear(png.paletteAlpha))
        return;
    std::vector<raster::Colour> palette = std::move(png.palette);
    // A PNG may list fewer colours than its depth allows: 5 colours at 4 bits are filled up with
    // 11 black ones to 16.
    palette.resize(std::size_t{1} << bits, raster::kBlack);
    picture.colour = raster::Bitmap(png.rgba.width, png.rgba.height, bits, std::move(palette));
    picture.colour.indices() = std::move(png.indices);
    picture.editable = true;
}

void rgbParts(const raster::PngPicture& png, raster::IconPicture& picture) {
    picture.colour = raster::Bitmap(png.rgba.width, png.rgba.height, 24);
    std::transform(png.rgba.pixels.begin(), png.rgba.pixels.end(), picture.colour.colours().begin(),
                   [](raster::Argb p) { return raster::alphaOf(p) ? raster::colourOfArgb(p) : 0; });
    picture.editable = true;
}

raster::IconPicture fromPng(std::span<const std::uint8_t> bytes) {
    raster::PngPicture png = raster::decodePng(bytes, kEntryLimits);
    raster::IconPicture picture;
    picture.bitCount = png.bitsPerPixel;
    picture.mask = maskFromAlpha(png.rgba);
    if (png.hasPalette)
        paletteParts(png, picture);
    else if (png.colourType == 2 && png.bitDepth == 8)
        rgbParts(png, picture);
    else
        picture.editable = png.colourType == 6 && png.bitDepth == 8;
    // Moved last, because the mask and both parts functions still read the pixels from png.rgba.
    picture.rgba = std::move(png.rgba);
    // What the mask hides shows as nothing, as it does for a bitmap.
    if (picture.colour.width() > 0 && picture.colour.bitCount() <= 24)
        for (std::size_t i = 0; i < picture.rgba.pixels.size(); ++i)
            if (picture.mask.indices()[i])
                picture.rgba.pixels[i] = 0;
    return picture;
}

}  // namespace

std::optional<raster::IconPicture> decodeIconEntry(const IconEntry& entry) {
    // Entries from readIconDirectory meet this; those from listIconDirectory may carry a fault and
    // have to be tested by the caller first.
    if (entry.fault != EntryFault::None)
        throw std::invalid_argument("a damaged entry is not decoded");
    if (entry.storage == EntryStorage::Png)
        return fromPng(entry.bytes);
    if (entry.storage == EntryStorage::Bitmap && entry.layout.decodable)
        return raster::decodeIconBitmap(entry.bytes, entry.layout);
    return std::nullopt;
}

}  // namespace kelvo::document
