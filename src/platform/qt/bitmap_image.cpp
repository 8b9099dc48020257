/*
 * Converts pictures between the program's bitmaps and Qt images, in both directions. toQImage
 * turns a palette bitmap into an indexed image and the others into 32-bit ones; fromQImage looks
 * at the image's format, its colour table and then its pixels to pick a palette, 32-bit or 24-bit
 * bitmap. Pixels go row by row, since bitmap rows follow each other without gaps while a QImage
 * pads its lines to 4 bytes.
 */
#include "platform/qt/bitmap_image.h"

#include <algorithm>
#include <cstring>

namespace kelvo::platform {

namespace {

using raster::Bitmap;
using raster::Colour;

QImage paletteImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (Colour c : bitmap.palette()) table.append(toQRgb(c));
    image.setColorTable(table);
    const std::uint8_t* row = bitmap.indices().data();
    const auto width = static_cast<std::size_t>(bitmap.width());
    // A bitmap 5 pixels wide has its rows 5 bytes apart, but the image's lines start 8 bytes
    // apart, so one copy of the whole would skew the picture.
    for (int y = 0; y < bitmap.height(); ++y, row += width) {
        std::memcpy(image.scanLine(y), row, width);
    }
    return image;
}

// 0x00BBGGRR to 0xFFRRGGBB: red and blue swapped, made opaque.
void toRgb32(QRgb* __restrict line, const Colour* __restrict source, std::size_t n) {
    // The two ranges must not overlap, as __restrict promises; red, 0x000000FF, comes out as
    // 0xFFFF0000.
    for (std::size_t x = 0; x < n; ++x) line[x] = raster::screenWord(source[x]);
}

// A 32-bit bitmap's words are an ARGB32 image's, its alpha with them.
QImage alphaImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_ARGB32);
    const auto width = static_cast<std::size_t>(bitmap.width());
    for (int y = 0; y < bitmap.height(); ++y)
        std::memcpy(image.scanLine(y), bitmap.colours().data() + std::size_t(y) * width,
                    width * sizeof(raster::Argb));
    return image;
}

QImage trueColourImage(const Bitmap& bitmap) {
    // These words already carry an alpha, which toRgb32 would overwrite with opaque.
    if (bitmap.isScreen())
        return alphaImage(bitmap);
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    // The bits taken once: every scanLine() would see again whether the image is shared.
    uchar* bits = image.bits();
    const auto width = static_cast<std::size_t>(bitmap.width());
    const Colour* source = bitmap.colours().data();
    // The line offset is in bytes, so it is added before the cast, while source moves on by whole
    // Colours.
    for (int y = 0; y < bitmap.height(); ++y, source += width)
        toRgb32(reinterpret_cast<QRgb*>(bits + y * image.bytesPerLine()), source, width);
    return image;
}

// The size of the table decides, not the indices in use: 2 colours give 1 bit, 3 to 16 give 4, and
// 17 give 8.
int bitCountFor(qsizetype colourCount) {
    if (colourCount <= 2)
        return 1;
    if (colourCount <= 16)
        return 4;
    return 8;
}

bool indicesInTable(const QImage& indexed) {
    for (int y = 0; y < indexed.height(); ++y) {
        // Only the first width() bytes are pixels; the padding after them may hold anything and is
        // not checked.
        const uchar* line = indexed.constScanLine(y);
        if (std::any_of(line, line + indexed.width(),
                        [&](uchar i) { return i >= indexed.colorCount(); })) {
            return false;
        }
    }
    return true;
}

// Needs one byte per pixel and indices that indicesInTable has passed.
Bitmap paletteBitmap(const QImage& indexed) {
    std::vector<Colour> palette;
    for (QRgb c : indexed.colorTable()) palette.push_back(fromQRgb(c));
    Bitmap bitmap(indexed.width(), indexed.height(), bitCountFor(indexed.colorCount()), palette);
    std::uint8_t* row = bitmap.indices().data();
    const auto width = static_cast<std::size_t>(bitmap.width());
    for (int y = 0; y < bitmap.height(); ++y, row += width) {
        std::memcpy(row, indexed.constScanLine(y), width);
    }
    return bitmap;
}

Bitmap trueColourBitmap(const QImage& image) {
    // One known layout for whatever format came in, so each pixel can be read as a QRgb.
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap bitmap(rgb.width(), rgb.height(), 24);
    Colour* target = bitmap.colours().data();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) *target++ = fromQRgb(line[x]);
    }
    return bitmap;
}

// Some pixel is short of opaque.
bool seeThrough(const QImage& image) {
    // Spares the conversion and the scan for formats that cannot hold an alpha.
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(line, line + argb.width(), [](QRgb p) { return qAlpha(p) != 255; }))
            return true;
    }
    return false;
}

Bitmap alphaBitmap(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Bitmap bitmap(argb.width(), argb.height(), 32);
    const auto width = static_cast<std::size_t>(bitmap.width());
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(bitmap.colours().data() + std::size_t(y) * width, argb.constScanLine(y),
                    width * sizeof(raster::Argb));
    return bitmap;
}

bool isIndexed(QImage::Format format) {
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
           format == QImage::Format_MonoLSB;
}

}  // namespace

QImage toQImage(const Bitmap& bitmap) {
    return bitmap.isPalette() ? paletteImage(bitmap) : trueColourImage(bitmap);
}

Bitmap fromQImage(const QImage& image) {
    // Without a colour table there is no palette to keep, so such an image goes the true-colour
    // way below.
    if (isIndexed(image.format()) && image.colorCount() > 0) {
        // Widens 1-bit pixels to a byte each, as the check and the row copies expect; a two-colour
        // table still ends as a 1-bit bitmap.
        QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
        if (indicesInTable(indexed))
            return paletteBitmap(indexed);
    }
    return seeThrough(image) ? alphaBitmap(image) : trueColourBitmap(image);
}

}  // namespace kelvo::platform
