#include "selection/ui/selection_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "platform/qt/bitmap_image.h"
#include "widgets/mouse_buttons.h"

namespace kelvo::ui {

SelectionImage::SelectionImage(QWidget* parent) : QWidget(parent) {
    // Moves without a button still report the selection's place in the status bar.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SelectionImage::setPicture(raster::Bitmap picture) {
    resize(picture.width(), picture.height());
    picture_.setBitmap(std::move(picture));
    refresh();
}

// The picture is small: it is converted whole, so what was drawn is only forgotten.
void SelectionImage::refresh() {
    picture_.takeDirty();
    shown_ = platform::toQImage(std::as_const(picture_).bitmap());
    update();
}

void SelectionImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), shown_, event->rect());
}

// Every button grasps, the middle one too.
void SelectionImage::mousePressEvent(QMouseEvent* event) {
    emit pressed(truncatedPosition(event));
}

void SelectionImage::mouseMoveEvent(QMouseEvent* event) {
    emit moved(truncatedPosition(event));
}

void SelectionImage::mouseReleaseEvent(QMouseEvent*) {
    emit released();
}

}  // namespace kelvo::ui
