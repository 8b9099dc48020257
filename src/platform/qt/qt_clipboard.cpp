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

}  // namespace kelvo::platform
