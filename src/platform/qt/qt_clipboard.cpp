#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/bitmap_image.h"

namespace kelvo::platform {

QtClipboard::QtClipboard()
    : forget_(QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                               [this] { hasBitmap_.reset(); })) {}

bool QtClipboard::hasBitmap() {
    if (!hasBitmap_) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        hasBitmap_ = data != nullptr && data->hasImage();
    }
    return *hasBitmap_;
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
    QObject::disconnect(forget_);
}

void QtClipboard::onChange(std::function<void()> listener) {
    QObject::disconnect(changes_);
    if (listener)
        changes_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                    std::move(listener));
}

}  // namespace kelvo::platform
