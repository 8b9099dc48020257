#pragma once

#include <QImage>

#include "platform/picture.h"

namespace kelvo::platform {

// Pictures through Qt's image readers (every plug-in installed: PNG, JPEG, BMP, GIF, WebP...)
// and SVG drawings through Qt Svg, drawn afresh at each size rather than scaled from one
// raster. Drawing text in an SVG needs a QGuiApplication.
class QtPictureDecoder final : public PictureDecoder {
  public:
    std::unique_ptr<Picture> decode(std::span<const std::uint8_t> bytes) override;
    std::vector<std::string> formats() override;
};

// An image of any format as straight RGBA words.
raster::RgbaImage rgbaOf(const QImage& image);

}  // namespace kelvo::platform
