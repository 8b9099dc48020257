/*
 * Builds icons whose engine holds the glyph as an image and scales it anew for each request,
 * instead of keeping ready-made sizes. glyphIcon picks the dark or light variant once, from the
 * background, and hands the images to the engine; paint and pixmap then share one scaling path.
 */
#include "widgets/glyph_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "widgets/pictures.h"

namespace kelvo::ui {

namespace {

// The 32-bit format is needed before the rows are read as QRgb, one value per pixel with its alpha
// kept apart from the colour.
QImage lightVariant(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = QColor::fromRgba(row[x]);
            if (colour.alpha() == 0)
                continue;
            // Black, at lightness 0, turns to 1 and shows white, while pure red, at 0.5, stays as
            // it is.
            const QColor turned = QColor::fromHslF(colour.hslHueF(), colour.hslSaturationF(),
                                                   1.0f - colour.lightnessF(), colour.alphaF());
            row[x] = turned.rgba();
        }
    }
    return image;
}

class GlyphIconEngine final : public QIconEngine {
  public:
    GlyphIconEngine(QImage normal, QImage disabled)
        : normal_(std::move(normal)), disabled_(std::move(disabled)) {}

    QIconEngine* clone() const override { return new GlyphIconEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return normal_.size().scaled(size, Qt::KeepAspectRatio);
    }

    // Asked for the size in device pixels: each pixel of the glyph becomes a block of
    // whole device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // Without a disabled picture the normal one is used here and greyed below, after scaling.
        const QImage& source = mode == QIcon::Disabled && !disabled_.isNull() ? disabled_ : normal_;
        const QSize target = source.size().scaled(size, Qt::KeepAspectRatio);
        QPixmap drawn = QPixmap::fromImage(
            target == source.size()
                ? source
                : source.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (mode == QIcon::Disabled && disabled_.isNull()) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The pixmap is made in device pixels and then marked with the ratio, so it takes its
        // place in the logical rect without being scaled again: a 16x16 rect at 2x asks for 32x32.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QSize shown = drawn.deviceIndependentSize().toSize();
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect),
                            drawn);
        painter->restore();
    }

  private:
    QImage normal_;
    QImage disabled_;
};

// An empty name gives a null image, which the engine reads as no disabled picture.
QImage glyphImage(std::string_view name, bool light) {
    if (name.empty())
        return {};
    const QImage image = picture(name).toImage();
    return light ? lightVariant(image) : image;
}

}  // namespace

bool isDarkBackground(const QColor& background) {
    return background.lightnessF() < 0.5f;
}

// The variant is fixed here, so a changed background needs a new icon. QIcon takes ownership of
// the engine.
QIcon glyphIcon(std::string_view name, const QColor& background, std::string_view disabledName) {
    const bool light = isDarkBackground(background);
    return QIcon(new GlyphIconEngine(glyphImage(name, light), glyphImage(disabledName, light)));
}

}  // namespace kelvo::ui
