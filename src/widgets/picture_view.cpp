/*
 * Keeps a copy of a bitmap together with its QImage form, converted once in setPicture() and
 * stretched over the whole control at every paint.
 */
#include "widgets/picture_view.h"

#include <QPainter>

#include "platform/qt/bitmap_image.h"

namespace kelvo::ui {

void PictureView::setPicture(const raster::Bitmap& picture) {
    picture_ = picture;
    shown_ = platform::toQImage(picture_);
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), shown_);
}

}  // namespace kelvo::ui
