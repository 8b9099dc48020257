#include "platform/qt/qt_clipboard.h"

#include <algorithm>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/bitmap_image.h"
#include "platform/qt/clipboard_decoding.h"

namespace kelvo::platform {

namespace {

// Another program's picture arrives as bytes in one of the formats Paste reads.
ClipboardPicture decodeOffered(const QMimeData& data, int largestSide) {
    // The first listed format on offer decides; if its decoding fails, no later one is tried.
    for (const QString& format : clipboardPictureFormats())
        if (data.hasFormat(format))
            return decodeClipboardPicture(data.data(format), format, largestSide);
    return {};
}

}  // namespace

// Connected before a listener can be, and Qt calls slots in connection order, so a listener that
// asks hasBitmap gets a fresh answer.
QtClipboard::QtClipboard()
    : forget_(QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                               [this] { hasBitmap_.reset(); })) {}

bool QtClipboard::hasBitmap() {
    if (!hasBitmap_) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        const QStringList& formats = clipboardPictureFormats();
        // An empty clipboard is told at once: asking it for an image first loads every
        // image plugin Qt has, which took longer than opening the first file.
        hasBitmap_ =
            data != nullptr && !data->formats().isEmpty() &&
            (data->hasImage() || std::any_of(formats.begin(), formats.end(),
                                             [&](const QString& f) { return data->hasFormat(f); }));
    }
    return *hasBitmap_;
}

ClipboardPicture QtClipboard::picture(int largestSide) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr)
        return {};
    // Only the image set here is taken as decoded; asking another program's offer for an
    // image would decode it whole, whatever its size.
    if (data != own_)
        return decodeOffered(*data, largestSide);
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull())
        return {};
    // The limit is inclusive: with 100, a picture of 100 by 40 is returned and one of 101 by 40 is
    // reported as too large.
    if (image.width() > largestSide || image.height() > largestSide)
        return {std::nullopt, true};
    return {fromQImage(image), false};
}

// A picture with alpha goes as PNG too, which other programs read with its alpha.
void QtClipboard::setBitmap(const raster::Bitmap& bitmap) {
    auto* data = new QMimeData;
    const QImage image = toQImage(bitmap);
    data->setImageData(image);
    if (bitmap.isScreen()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
        data->setData("image/png", png);
    }
    own_ = data;
    QGuiApplication::clipboard()->setMimeData(data);
}

QtClipboard::~QtClipboard() {
    // The lambda behind forget_ captures this, so neither connection may outlive the object.
    QObject::disconnect(changes_);
    QObject::disconnect(forget_);
}

void QtClipboard::onChange(std::function<void()> listener) {
    // There is one listener at most: a new one replaces the old.
    QObject::disconnect(changes_);
    if (listener)
        changes_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                    std::move(listener));
}

}  // namespace kelvo::platform
