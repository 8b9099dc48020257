/*
 * Looks for an image of a given size and depth in a document, and builds the state of a new one,
 * blank or derived from the current picture. Both functions only read the document; the new image
 * is handed back for the caller to place.
 */
#include "document/added_image.h"

#include "document/document_images.h"
#include "raster/palette_mapping.h"
#include "raster/picture_scaling.h"

namespace kelvo::document {

namespace {

struct ImageShape {
    int width;
    int height;
    int bitCount;
    friend bool operator==(const ImageShape&, const ImageShape&) = default;
};

// An image with a detail takes its shape from the detail table, any other from its stored entry.
// The `stored` pointer is followed unchecked, so an image without a detail must have one.
ImageShape shapeOf(const Document& doc, std::size_t index) {
    if (const std::optional<int> detail = imageDetail(doc, index)) {
        const DetailInfo& info = detailInfo(*detail);
        return {info.imageSize, info.imageSize, info.bitCount};
    }
    const IconEntry& entry = doc.images[index].stored->entry;
    return {entry.width, entry.height, entry.bitCount};
}

// Only the width is compared and the result is edge x edge, so the picture is taken to be square.
// From 48 to 32 it is averaged down, from 32 to 48 pixels are repeated.
raster::RgbaImage scaledTo(const raster::RgbaImage& picture, int edge) {
    if (edge == picture.width)
        return picture;
    return edge < picture.width ? raster::scalePicture(picture, edge, edge)
                                : raster::repeatPixels(picture, edge, edge);
}

}  // namespace

std::optional<std::size_t> imageLike(const Document& doc, int detail) {
    const DetailInfo& info = detailInfo(detail);
    const ImageShape wanted{info.imageSize, info.imageSize, info.bitCount};
    for (std::size_t i = 0; i < imageCount(doc); ++i)
        if (shapeOf(doc, i) == wanted)
            return i;
    return std::nullopt;
}

ImageState addedImage(const Document& doc, int detail, AddedPicture from,
                      const PaletteBytes& palette) {
    ImageState state;
    WholePicture& picture = state.picture;
    picture.format.kind = doc.format.kind;
    // The detail must be set before the size and depth are read from the format below.
    picture.format.setDetail(detail);
    picture.palette = palette;
    const int edge = picture.format.imageSize;
    const std::uint8_t bits = picture.format.bitCount;
    const std::vector<raster::Colour> colours = paletteColours(palette, bits);
    if (from == AddedPicture::Blank) {
        picture.colour = raster::Bitmap(edge, edge, bits, colours);
        // Black under a white mask is how a transparent pixel is stored, so the whole image starts
        // transparent.
        picture.colour.fill(raster::kBlack);
        picture.mask = raster::Bitmap(edge, edge, 1);
        picture.mask.fill(raster::kWhite);
    } else {
        const raster::RgbaImage current =
            raster::toRgba(doc.picToUse.bitmap(), doc.picMask.bitmap());
        raster::PaletteImage mapped =
            raster::mapToPalette(scaledTo(current, edge), bits, colours, raster::Dithering::None);
        picture.colour = std::move(mapped.colour);
        picture.mask = std::move(mapped.mask);
    }
    // The old edge comes from the document's format, as the new one is already in `edge`. For
    // other kinds the hot spot keeps its default.
    if (doc.format.kind == Kind::Cursor) {
        const int was = doc.format.imageSize;
        state.hotSpot = raster::fittedPoint({doc.hotSpotX, doc.hotSpotY}, was, was, edge);
    }
    return state;
}

}  // namespace kelvo::document
