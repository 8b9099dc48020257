#pragma once

#include <string>

#include "document/document.h"
#include "platform/user_interface.h"
#include "raster/bitmap.h"

namespace kelvo::canvas {

// The frame's two work pictures of a pending text, imageSize square at 24 bits.
struct TextPictures {
    raster::Bitmap shape;   // the text as drawn (black with a black font) on white
    raster::Bitmap colour;  // the paint on the text's pixels, black elsewhere
};

// Draws `text` with its top-left corner at `origin` (an image cell) into both pictures.
void renderTextPictures(TextPictures& pictures, platform::TextRasteriser& rasteriser,
                        const platform::FontSpec& font, const std::string& text,
                        raster::Point origin, int imageSize, raster::Colour paint);

// Stamps the text into the document: its pixels take the paint, or become transparent. On an
// image of 32 bits they take the paint's `alpha` (0 when transparent), the others keep theirs.
void applyTextPictures(document::Document& doc, const TextPictures& pictures, bool transparent,
                       std::uint8_t alpha = 0xFF);

}  // namespace kelvo::canvas
