#pragma once

#include "platform/user_interface.h"

namespace kelvo::platform {

// Draws with QPainter, antialiasing off, so every pixel is either the font's colour or the
// white background.
class QtTextRasteriser final : public TextRasteriser {
  public:
    void drawText(raster::Bitmap& target, raster::Point origin, const FontSpec& font,
                  const std::string& text) override;
};

}  // namespace kelvo::platform
