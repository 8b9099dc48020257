/*
 * Translates font descriptions to and from Qt's fonts field by field, with sizes in pixels and the
 * colour handled apart.
 */
#include "platform/qt/font_conversion.h"

#include <QFontInfo>

namespace kelvo::platform {

QFont toQFont(const FontSpec& wanted) {
    QFont font(QString::fromStdString(wanted.family));
    font.setPixelSize(wanted.pixelHeight);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    return font;
}

FontSpec fromQFont(const QFont& font, raster::Colour colour) {
    FontSpec wanted;
    wanted.family = font.family().toStdString();
    // pixelSize() is -1 for a font sized in points, so QFontInfo supplies the height of the font
    // actually matched.
    wanted.pixelHeight = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    wanted.bold = font.bold();
    wanted.italic = font.italic();
    wanted.underline = font.underline();
    wanted.strikeOut = font.strikeOut();
    wanted.colour = colour;
    return wanted;
}

}  // namespace kelvo::platform
