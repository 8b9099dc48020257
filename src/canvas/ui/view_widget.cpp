#include "canvas/ui/view_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "widgets/mouse_buttons.h"

namespace kelvo::ui {

namespace {

bool shiftHeld(const QMouseEvent* event) {
    return event->modifiers() & Qt::ShiftModifier;
}

}  // namespace

ViewWidget::ViewWidget(raster::Canvas& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ViewWidget::refresh() {
    const raster::Rect changed = picture_.takeDirty();
    if (changed.empty())
        return;
    const QRect area(changed.left, changed.top, changed.width(), changed.height());
    update(area);
    emit refreshed(area);
}

// The picture's own words are painted: a 32-bit bitmap stores what an RGB32 image does.
void ViewWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const raster::Bitmap& bitmap = std::as_const(picture_).bitmap();
    if (!bitmap.isScreen() || bitmap.bounds().empty()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    const QImage shown(reinterpret_cast<const uchar*>(bitmap.colours().data()), bitmap.width(),
                       bitmap.height(), qsizetype(bitmap.width()) * 4, QImage::Format_RGB32);
    painter.drawImage(event->rect(), shown, event->rect());
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    const auto button = mouseButtonOf(event->button());
    if (!controller_ || !button)
        return;
    const QPoint p = truncatedPosition(event);
    controller_->press(*button, shiftHeld(event), p.x(), p.y());
    refresh();
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!controller_)
        return;
    const QPoint p = truncatedPosition(event);
    controller_->move(shiftHeld(event), p.x(), p.y());
    refresh();
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!controller_ || !mouseButtonOf(event->button()))
        return;
    controller_->release(shiftHeld(event));
    refresh();
}

}  // namespace kelvo::ui
