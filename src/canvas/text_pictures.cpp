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
    raster::blit(pictures.colour, raster::Point{0, 0}, inverse, raster::Rop::And);
}

}  // namespace kelvo::canvas
