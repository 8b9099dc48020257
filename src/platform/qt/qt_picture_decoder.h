#pragma once

#include <QImage>
#include <memory>

#include "platform/picture.h"
#include "platform/qt/offscreen_gui.h"

namespace kelvo::platform {

// Pictures through Qt's image readers (every plug-in installed: PNG, JPEG, BMP, GIF, WebP...)
// and SVG drawings through Qt Svg, drawn afresh at each size rather than scaled from one
// raster. An SVG's text needs a QGuiApplication: where none exists, as on the command line,
// the first SVG makes one on the offscreen platform, kept as long as the decoder, which
// therefore outlives the pictures it reads.
class QtPictureDecoder final : public PictureDecoder {
  public:
    std::unique_ptr<Picture> decode(std::vector<std::uint8_t> bytes) override;
    std::vector<std::string> formats() override;

  private:
    std::unique_ptr<OffscreenGui> gui_;
};

// An image of any format as straight RGBA words.
raster::RgbaImage rgbaOf(const QImage& image);

}  // namespace kelvo::platform
