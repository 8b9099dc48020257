/*
 * Renders a pending text into a shape and a colour picture, and stamps such a pair into the
 * document's mask and colour bitmap. The pictures have to be rendered before they are applied.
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
    // Inverting turns the black text white, so the AND below keeps the paint on the text and
    // leaves black around it.
    raster::blit(inverse, raster::Point{0, 0}, pictures.shape, raster::Rop::DstInvert);
    pictures.colour = raster::Bitmap(imageSize, imageSize, 24);
    pictures.colour.fill(paint);
    raster::blit(pictures.colour, raster::Point{0, 0}, inverse, raster::Rop::And);
}

void applyTextPictures(document::Document& doc, const TextPictures& pictures, bool transparent) {
    const raster::Point origin{0, 0};
    // MergePaint ORs the inverted shape into the mask, so black text becomes white, transparent;
    // And makes it black, opaque. Either way the white surroundings leave the mask unchanged.
    raster::blit(doc.picMask.bitmap(), origin, pictures.shape,
                 transparent ? raster::Rop::MergePaint : raster::Rop::And);
    const raster::Bitmap& colour = doc.picToUse.bitmap();
    raster::Bitmap scratch(colour.width(), colour.height(), 24);
    raster::blit(scratch, origin, colour, raster::Rop::Copy);
    raster::blit(scratch, origin, pictures.shape, raster::Rop::And);
    // Transparent text stays black in the colour bitmap, so the OR in compose adds nothing to the
    // background there.
    if (!transparent)
        raster::blit(scratch, origin, pictures.colour, raster::Rop::Or);
    raster::blit(doc.picToUse.bitmap(), origin, scratch, raster::Rop::Copy);
}

}  // namespace kelvo::canvas
