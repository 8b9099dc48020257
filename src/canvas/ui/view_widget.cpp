#include "canvas/ui/view_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas/ui/mouse_buttons.h"

namespace kelvo::ui {

namespace {

// 0x00BBGGRR to 0xFFRRGGBB; plain shifts so the row loop vectorises.
QRgb opaqueRgb(raster::Colour c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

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
    const raster::Bitmap& bitmap = picture_.bitmap();
    raster::Rect dirty = picture_.takeDirty().intersected(bitmap.bounds());
    if (shown_.width() != bitmap.width() || shown_.height() != bitmap.height()) {
        shown_ = QImage(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
        dirty = bitmap.bounds();
    }
    if (dirty.empty() || bitmap.isPalette())
        return;
    const auto& colours = bitmap.colours();
    for (int y = dirty.top; y < dirty.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        const raster::Colour* row = colours.data() + std::size_t(y) * std::size_t(bitmap.width());
        for (int x = dirty.left; x < dirty.right; ++x) line[x] = opaqueRgb(row[x]);
    }
    update(QRect(dirty.left, dirty.top, dirty.width(), dirty.height()));
}

void ViewWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (shown_.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    painter.drawImage(event->rect(), shown_, event->rect());
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    const auto button = mouseButtonOf(event->button());
    if (!controller_ || !button)
        return;
    const QPoint p = event->position().toPoint();
    controller_->press(*button, shiftHeld(event), p.x(), p.y());
    refresh();
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!controller_)
        return;
    const QPoint p = event->position().toPoint();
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
