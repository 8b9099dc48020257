#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/bitmap_image.h"

namespace kelvo::platform {

bool QtClipboard::hasBitmap() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasImage();
}

std::optional<raster::Bitmap> QtClipboard::bitmap() {
    QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return std::nullopt;
    return fromQImage(image);
}

void QtClipboard::setBitmap(const raster::Bitmap& bitmap) {
    QGuiApplication::clipboard()->setImage(toQImage(bitmap));
}

QtClipboard::~QtClipboard() {
    QObject::disconnect(changes_);
}

void QtClipboard::onChange(std::function<void()> listener) {
    QObject::disconnect(changes_);
    if (listener)
        changes_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                    std::move(listener));
}

}  // namespace kelvo::platform
