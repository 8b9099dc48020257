#include "canvas/ui/view_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "widgets/mouse_buttons.h"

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
    // Read through a const reference: the non-const access would mark everything changed.
    const raster::Bitmap& bitmap = std::as_const(picture_).bitmap();
    std::vector<raster::Rect> parts = picture_.takeDirtyParts();
    if (shown_.width() != bitmap.width() || shown_.height() != bitmap.height()) {
        shown_ = QImage(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
        parts.assign(1, bitmap.bounds());
    }
    if (bitmap.isPalette())
        return;
    raster::Rect changed;
    for (const raster::Rect& part : parts) {
        convert(bitmap, part);
        changed = changed.united(part);
    }
    if (!changed.empty())
        update(QRect(changed.left, changed.top, changed.width(), changed.height()));
}

void ViewWidget::convert(const raster::Bitmap& bitmap, raster::Rect part) {
    const auto& colours = bitmap.colours();
    for (int y = part.top; y < part.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        const raster::Colour* row = colours.data() + std::size_t(y) * std::size_t(bitmap.width());
        for (int x = part.left; x < part.right; ++x) line[x] = opaqueRgb(row[x]);
    }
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
