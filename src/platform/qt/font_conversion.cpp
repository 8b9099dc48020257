#include "platform/qt/font_conversion.h"

#include <QFontInfo>

namespace kelvo::platform {

QFont toQFont(const FontSpec& spec) {
    QFont font(QString::fromStdString(spec.family));
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    return font;
}

FontSpec fromQFont(const QFont& font, raster::Colour colour) {
    FontSpec spec;
    spec.family = font.family().toStdString();
    spec.pixelHeight = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeOut = font.strikeOut();
    spec.colour = colour;
    return spec;
}

}  // namespace kelvo::platform
