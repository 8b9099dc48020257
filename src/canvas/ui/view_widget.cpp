/*
 * Shows a canvas picture in a widget and passes mouse input on it to a controller. The mouse
 * handlers turn the position into a view pixel where one is needed, call the controller and then
 * refresh(), which repaints just the part of the picture that changed. A plain grid is drawn
 * straight from the bitmap; otherwise painting and hit testing both go through CellGrid, which
 * maps between view pixels and device pixels.
 */
#include "canvas/ui/view_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "widgets/mouse_buttons.h"

namespace kelvo::ui {

namespace {

bool shiftHeld(const QMouseEvent* event) {
    return event->modifiers() & Qt::ShiftModifier;
}

}  // namespace

ViewWidget::ViewWidget(raster::Canvas& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    // Moves must arrive with no button down too, so the controller can follow a hovering pointer.
    setMouseTracking(true);
    // paintEvent covers the whole exposed area, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ViewWidget::refresh() {
    const raster::Rect changed = picture_.takeDirty();
    // With nothing changed there is neither a repaint nor a refreshed signal.
    if (changed.empty())
        return;
    const QRect area(changed.left, changed.top, changed.width(), changed.height());
    const CellGrid grid = cellGrid();
    if (grid.plain()) {
        update(area);
    } else {
        // The device pixels of those view pixels, in the widget's own units.
        const double r = grid.ratio();
        // Start edges round down and end edges round up, so widget units covered in part are
        // repainted too. At a ratio of 1.5, device pixels 4 up to 7 lie at 2.67 to 4.67, which
        // gives units 2 up to 5.
        const int left = int(std::floor(grid.deviceOf(area.left()) / r));
        const int top = int(std::floor(grid.deviceOf(area.top()) / r));
        // right() is the last changed pixel, so the end is where the next one starts.
        const int right = int(std::ceil(grid.deviceOf(area.right() + 1) / r));
        const int bottom = int(std::ceil(grid.deviceOf(area.bottom() + 1) / r));
        update(QRect(left, top, right - left, bottom - top));
    }
    // The signal carries view pixels, not the widget units passed to update().
    emit refreshed(area);
}

QPoint ViewWidget::viewPixelAt(QPointF position) const {
    const CellGrid grid = cellGrid();
    if (grid.plain())
        return {int(position.x()), int(position.y())};
    // Rounding down keeps a position left of or above the widget, as in a drag, negative: -0.4 at
    // a ratio of 1.5 is device pixel -1, where a cast alone would give 0.
    const double r = grid.ratio();
    return {grid.viewPixelAt(int(std::floor(position.x() * r))),
            grid.viewPixelAt(int(std::floor(position.y() * r)))};
}

// The picture's own words are painted: a 32-bit bitmap stores what an RGB32 image does.
void ViewWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // as_const selects the const bitmap(), as painting just reads the picture.
    const raster::Bitmap& bitmap = std::as_const(picture_).bitmap();
    // Without a screen bitmap to draw, the exposed area still has to be filled, since nothing else
    // erases it.
    if (!bitmap.isScreen() || bitmap.bounds().empty()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    // Drawn for the scale painted at, which is the screen's unless the view is rendered.
    const CellGrid grid(zoom_, painter.deviceTransform().m11());
    if (!grid.plain()) {
        paintCells(painter, grid, event->rect());
        return;
    }
    // The QImage wraps the bitmap's memory without copying it, so the bitmap must stay unchanged
    // until the drawing is done. Its rows are four bytes a pixel with no padding.
    const QImage shown(reinterpret_cast<const uchar*>(bitmap.colours().data()), bitmap.width(),
                       bitmap.height(), qsizetype(bitmap.width()) * 4, QImage::Format_RGB32);
    painter.drawImage(event->rect(), shown, event->rect());
}

// Device pixels past the last cell show the window's background.
void ViewWidget::paintCells(QPainter& painter, const CellGrid& grid, QRect area) {
    const raster::Bitmap& bitmap = std::as_const(picture_).bitmap();
    const double r = grid.ratio();
    // The area is widened to whole device pixels: units 3 to 5 at a ratio of 1.5 become device
    // pixels 4 up to 9.
    const int left = int(std::floor(area.left() * r)), top = int(std::floor(area.top() * r));
    const int right = int(std::ceil((area.right() + 1) * r));
    const int bottom = int(std::ceil((area.bottom() + 1) * r));
    if (right <= left || bottom <= top)
        return;
    QImage device(right - left, bottom - top, QImage::Format_RGB32);
    const QRgb background = palette().color(QPalette::Window).rgb();
    // Every row uses the same columns, so their view pixels are worked out once; -1 marks a column
    // outside the bitmap.
    std::vector<int> columns(std::size_t(device.width()));
    for (int x = 0; x < device.width(); ++x) {
        const int v = grid.viewPixelAt(left + x);
        columns[std::size_t(x)] = v >= 0 && v < bitmap.width() ? v : -1;
    }
    for (int y = 0; y < device.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(device.scanLine(y));
        const int v = grid.viewPixelAt(top + y);
        // A row outside the bitmap is filled and skipped before a source pointer is formed for it.
        if (v < 0 || v >= bitmap.height()) {
            std::fill(row, row + device.width(), background);
            continue;
        }
        const raster::Colour* source =
            bitmap.colours().data() + std::size_t(v) * std::size_t(bitmap.width());
        for (int x = 0; x < device.width(); ++x) {
            const int column = columns[std::size_t(x)];
            // An RGB32 image expects its top byte to be 0xFF, so it is set whatever the bitmap
            // holds there.
            row[x] = column < 0 ? background : QRgb(source[column]) | 0xFF000000u;
        }
    }
    // Dividing by the ratio places the image back in widget units with one image pixel to each
    // device pixel, so nothing is resampled. Device pixels 4 up to 9 at 1.5 are drawn from 2.67,
    // 3.33 wide.
    device.setDevicePixelRatio(r);
    painter.drawImage(QRectF(left / r, top / r, device.width() / r, device.height() / r), device);
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    const auto button = mouseButtonOf(event->button());
    // Buttons other than left, right and middle are dropped here, and likewise on release.
    if (!controller_ || !button)
        return;
    const QPoint p = viewPixelAt(event->position());
    controller_->press(*button, shiftHeld(event), p.x(), p.y());
    refresh();
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!controller_)
        return;
    const QPoint p = viewPixelAt(event->position());
    controller_->move(shiftHeld(event), p.x(), p.y());
    refresh();
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!controller_ || !mouseButtonOf(event->button()))
        return;
    // The release passes no position, so the controller has just the points of the press and the
    // moves before it.
    controller_->release(shiftHeld(event));
    refresh();
}

void ViewWidget::wheelEvent(QWheelEvent* event) {
    // Without Ctrl the event is ignored, so it goes on to the parent, which may scroll.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    event->accept();
    // The widget does not change its zoom here; it reports the turn, positive when the wheel turns
    // away from the user.
    emit zoomTurned(event->angleDelta().y());
}

}  // namespace kelvo::ui
