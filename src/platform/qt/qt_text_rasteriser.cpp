/*
 * Draws text into a Bitmap by way of two QImages. drawText converts the target to an image,
 * paintText draws on a copy, and storeChanges writes the differing pixels back through setPixel,
 * which fits each colour to the target's own format.
 */
#include "platform/qt/qt_text_rasteriser.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/bitmap_image.h"
#include "platform/qt/font_conversion.h"

namespace kelvo::platform {

namespace {

void paintText(QImage& image, raster::Point origin, const FontSpec& wanted, const QString& text) {
    QFont font = toQFont(wanted);
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(toQRgb(wanted.colour)));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QBrush(Qt::white));
    // QPainter places text by its baseline, so the ascent is added to the top edge: with origin.y
    // 10 and an ascent of 9, the baseline is at 19.
    painter.drawText(QPoint(origin.x, origin.y + painter.fontMetrics().ascent()), text);
}

// Only changed pixels are stored, so a palette target keeps the index of every pixel the
// text did not touch (its palette may hold a colour twice).
void storeChanges(const QImage& before, const QImage& after, raster::Bitmap& target) {
    for (int y = 0; y < after.height(); ++y) {
        const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < after.width(); ++x) {
            if (old[x] != now[x])
                target.setPixel(x, y, fromQRgb(now[x]));
        }
    }
}

}  // namespace

void QtTextRasteriser::drawText(raster::Bitmap& target, raster::Point origin, const FontSpec& font,
                                const std::string& text) {
    if (text.empty() || target.width() == 0 || target.height() == 0)
        return;
    // storeChanges reads each scan line as 32-bit QRgb values, which this format guarantees;
    // QPainter also cannot paint on an indexed image.
    const QImage before = toQImage(target).convertToFormat(QImage::Format_RGB32);
    QImage after = before.copy();
    paintText(after, origin, font, QString::fromStdString(text));
    storeChanges(before, after, target);
}

}  // namespace kelvo::platform
