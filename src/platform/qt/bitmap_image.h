#pragma once

#include <QColor>
#include <QImage>

#include "raster/bitmap.h"
#include "raster/colour.h"

namespace kelvo::platform {

inline QRgb toQRgb(raster::Colour c) {
    return qRgb(raster::redOf(c), raster::greenOf(c), raster::blueOf(c));
}
inline raster::Colour fromQRgb(QRgb c) {
    return raster::rgb(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
}

// Palette bitmaps become Format_Indexed8 with their colour table, 24-bit ones Format_RGB32,
// 32-bit ones Format_ARGB32 with their alpha.
QImage toQImage(const raster::Bitmap& bitmap);

// Indexed images (with a colour table covering their indices) keep palette and indices, at the
// smallest bit depth that holds the table; an image with a pixel short of opaque becomes a
// 32-bit bitmap with its alpha; every other image a 24-bit bitmap.
raster::Bitmap fromQImage(const QImage& image);

}  // namespace kelvo::platform
