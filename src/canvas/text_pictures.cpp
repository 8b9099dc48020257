/*
 * Renders a pending text into two work pictures and later stamps them into a document. The shape
 * picture selects the pixels, and the colour picture supplies their paint. Stamping changes the
 * mask and the colour bitmap together, because what shows is (back AND mask) OR colour.
 */
#include "canvas/text_pictures.h"

#include "raster/blit.h"

namespace kelvo::canvas {

void renderTextPictures(TextPictures& pictures, platform::TextRasteriser& rasteriser,
                        const platform::FontSpec& font, const std::string& text,
                        raster::Point origin, int imageSize, raster::Colour paint) {
    pictures.shape = raster::Bitmap(imageSize, imageSize, 24);
    pictures.shape.fill(raster::kWhite);
    rasteriser.drawText(pictures.shape, origin, font, text);

    // The colour picture is the paint ANDed with the inverse of the shape.
    raster::Bitmap inverse = pictures.shape;
    raster::blit(inverse, raster::Point{0, 0}, pictures.shape, raster::Rop::DstInvert);
    pictures.colour = raster::Bitmap(imageSize, imageSize, 24);
    pictures.colour.fill(paint);
    // The inverse is white on the text, which keeps the paint, and black elsewhere, which clears
    // it, so a later Or adds nothing outside the text.
    raster::blit(pictures.colour, raster::Point{0, 0}, inverse, raster::Rop::And);
}

namespace {

// The text's pixels alone, each (pixel AND shape) OR colour with the paint's alpha: a blit
// through a 24-bit picture would make every pixel of the image opaque.
void applyToAlpha(raster::Bitmap& image, const TextPictures& pictures, bool transparent,
                  std::uint8_t alpha) {
    // The pictures are read at the image's own coordinates, so they must be at least as large as
    // the image.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const raster::Colour shape = pictures.shape.pixel(x, y);
            if (shape == raster::kWhite)
                continue;
            if (transparent)
                image.setPixel(x, y, raster::kBlack, 0);
            else
                image.setPixel(x, y, (image.pixel(x, y) & shape) | pictures.colour.pixel(x, y),
                               alpha);
        }
    }
}

}  // namespace

void applyTextPictures(document::Document& doc, const TextPictures& pictures, bool transparent,
                       std::uint8_t alpha) {
    const raster::Point origin{0, 0};
    // MergePaint ORs in the inverted shape and turns the text's mask bits to 1, transparent; And
    // clears them to 0, opaque. White shape pixels leave the mask alone either way.
    raster::blit(doc.picMask.bitmap(), origin, pictures.shape,
                 transparent ? raster::Rop::MergePaint : raster::Rop::And);
    if (doc.picToUse.bitmap().isScreen()) {
        applyToAlpha(doc.picToUse.bitmap(), pictures, transparent, alpha);
        return;
    }
    const raster::Bitmap& colour = doc.picToUse.bitmap();
    raster::Bitmap scratch(colour.width(), colour.height(), 24);
    raster::blit(scratch, origin, colour, raster::Rop::Copy);
    // Blackens the text's pixels so that the Or can put the paint there unmixed. For a transparent
    // text they stay black, which lets the background through unchanged.
    raster::blit(scratch, origin, pictures.shape, raster::Rop::And);
    if (!transparent)
        raster::blit(scratch, origin, pictures.colour, raster::Rop::Or);
    raster::blit(doc.picToUse.bitmap(), origin, scratch, raster::Rop::Copy);
}

}  // namespace kelvo::canvas
