/*
 * Shows the composed selection picture as a child widget over the view and reports the mouse in
 * the picture's own pixels. Size, place and zoom lead to `fit`, which sets the widget's geometry;
 * after the picture is written, `refresh` or `refreshOutline` asks for the repaint. While
 * `CellGrid` is plain, one picture pixel is one widget pixel. Otherwise geometry, painting and
 * mouse positions go through device pixels counted from the parent's origin, and must round alike
 * to stay in line with the view.
 */
#include "selection/ui/selection_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <utility>

#include "selection/selection_picture.h"

namespace kelvo::ui {

SelectionImage::SelectionImage(QWidget* parent) : QWidget(parent) {
    // Moves without a button still report the selection's place in the status bar.
    setMouseTracking(true);
    // True only while the picture fills the widget, so `fit` sets it again with every change of
    // place or size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// At an unchanged size the bitmap and its pixels stay, which lets the controller compose just the
// outline bands. A new bitmap has to be composed whole.
void SelectionImage::setPictureSize(int width, int height) {
    const raster::Bitmap& current = std::as_const(picture_).bitmap();
    if (current.width() != width || current.height() != height)
        picture_.setBitmap(raster::Bitmap(width, height, 32));
    fit();
}

void SelectionImage::place(QPoint at, int zoom) {
    at_ = at;
    zoom_ = zoom;
    fit();
}

// Beside its cells the widget shows the view through it.
void SelectionImage::fit() {
    const raster::Bitmap& shown = std::as_const(picture_).bitmap();
    const CellGrid cells = grid();
    setAttribute(Qt::WA_OpaquePaintEvent, cells.plain());
    if (cells.plain()) {
        setGeometry(at_.x(), at_.y(), shown.width(), shown.height());
        return;
    }
    // Near edges round down and far edges up, so that no device pixel of the picture is cut off.
    // At ratio 1.5, device pixels 100 to 160 become 66 to 107, a width of 41.
    const double r = cells.ratio();
    const int left = int(std::floor(cells.deviceOf(at_.x()) / r));
    const int top = int(std::floor(cells.deviceOf(at_.y()) / r));
    const int right = int(std::ceil(cells.deviceOf(at_.x() + shown.width()) / r));
    const int bottom = int(std::ceil(cells.deviceOf(at_.y() + shown.height()) / r));
    setGeometry(left, top, right - left, bottom - top);
}

QRect SelectionImage::widgetArea(QRect pictureArea) const {
    const CellGrid cells = grid();
    if (cells.plain())
        return pictureArea;
    const double r = cells.ratio();
    const QRect area = pictureArea.translated(at_);
    const int left = int(std::floor(cells.deviceOf(area.left()) / r));
    const int top = int(std::floor(cells.deviceOf(area.top()) / r));
    const int right = int(std::ceil(cells.deviceOf(area.right() + 1) / r));
    // `QRect::right()` and `bottom()` name the last pixel inside, hence the + 1 for the far edge.
    const int bottom = int(std::ceil(cells.deviceOf(area.bottom() + 1) / r));
    return QRect(left, top, right - left, bottom - top).translated(-pos());
}

// The way back from `widgetArea`. During a drag the result may lie outside the picture, as Qt
// keeps sending moves to the pressed widget.
QPoint SelectionImage::pictureAt(QPointF position) const {
    const CellGrid cells = grid();
    if (cells.plain())
        return {int(position.x()), int(position.y())};
    const double r = cells.ratio();
    const QPointF inParent = position + QPointF(pos());
    return QPoint(cells.viewPixelAt(int(std::floor(inParent.x() * r))),
                  cells.viewPixelAt(int(std::floor(inParent.y() * r)))) -
           at_;
}

void SelectionImage::refresh() {
    const raster::Rect changed = picture_.takeDirty();
    if (!changed.empty())
        update(widgetArea(QRect(changed.left, changed.top, changed.width(), changed.height())));
}

void SelectionImage::refreshOutline() {
    // Taken and dropped: a single rectangle around the four bands would span the whole picture,
    // and left standing it would count in the next `refresh`. The region below keeps the bands
    // apart, so the caller must have changed nothing else.
    picture_.takeDirty();
    const raster::Bitmap& shown = std::as_const(picture_).bitmap();
    QRegion bands;
    for (const raster::Rect r : selection::outlineBands(shown.width(), shown.height()))
        bands += widgetArea(QRect(r.left, r.top, r.width(), r.height()));
    update(bands);
}

// The picture's own words are painted: a 32-bit bitmap stores what an RGB32 image does.
void SelectionImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const raster::Bitmap& bitmap = std::as_const(picture_).bitmap();
    if (bitmap.bounds().empty())
        return;
    // The ratio comes from the painter, so it is the scale really painted at.
    const CellGrid cells(zoom_, painter.deviceTransform().m11());
    if (!cells.plain()) {
        paintCells(painter, cells, event->rect());
        return;
    }
    // Wraps the bitmap's memory without copying it, at four bytes a pixel, so the bitmap must stay
    // unchanged until the drawing is done.
    const QImage shown(reinterpret_cast<const uchar*>(bitmap.colours().data()), bitmap.width(),
                       bitmap.height(), qsizetype(bitmap.width()) * 4, QImage::Format_RGB32);
    painter.drawImage(event->rect(), shown, event->rect());
}

// Device pixels are counted from the parent's origin, where the view's are.
void SelectionImage::paintCells(QPainter& painter, const CellGrid& cells, QRect area) {
    const raster::Bitmap& bitmap = std::as_const(picture_).bitmap();
    const double r = cells.ratio();
    const QRect inParent = area.translated(pos());
    const int left = int(std::floor(inParent.left() * r));
    const int top = int(std::floor(inParent.top() * r));
    const int right = int(std::ceil((inParent.right() + 1) * r));
    const int bottom = int(std::ceil((inParent.bottom() + 1) * r));
    if (right <= left || bottom <= top)
        return;
    QImage device(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
    // Device pixels beside the picture stay transparent and let the view through.
    device.fill(Qt::transparent);
    for (int y = 0; y < device.height(); ++y) {
        // Outward rounding can take in rows beside the picture: a device row on view pixel 70 with
        // the picture at 72 gives -2 and is skipped.
        const int v = cells.viewPixelAt(top + y) - at_.y();
        if (v < 0 || v >= bitmap.height())
            continue;
        auto* row = reinterpret_cast<QRgb*>(device.scanLine(y));
        const raster::Colour* source =
            bitmap.colours().data() + std::size_t(v) * std::size_t(bitmap.width());
        for (int x = 0; x < device.width(); ++x) {
            const int u = cells.viewPixelAt(left + x) - at_.x();
            // The alpha byte is forced to full because this format, unlike RGB32, reads it.
            if (u >= 0 && u < bitmap.width())
                row[x] = QRgb(source[u]) | 0xFF000000u;
        }
    }
    // With the ratio set and the target divided by it, one image pixel falls on one device pixel
    // and nothing is scaled.
    device.setDevicePixelRatio(r);
    painter.drawImage(
        QRectF(left / r - pos().x(), top / r - pos().y(), device.width() / r, device.height() / r),
        device);
}

// Every button grasps, the middle one too.
void SelectionImage::mousePressEvent(QMouseEvent* event) {
    emit pressed(pictureAt(event->position()));
}

void SelectionImage::mouseMoveEvent(QMouseEvent* event) {
    emit moved(pictureAt(event->position()));
}

// The release of any button ends the grasp, even with another still held.
void SelectionImage::mouseReleaseEvent(QMouseEvent*) {
    emit released();
}

}  // namespace kelvo::ui
