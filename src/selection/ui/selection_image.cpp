/*
 * Shows a picture held in a 32-bit canvas and passes mouse presses, moves and releases on as
 * signals. A caller sets the size, draws through picture() and then calls refresh() or
 * refreshOutline(). Both take the canvas's dirty area, so what one of them has taken is no longer
 * there for the next call. Painting reads the canvas's own memory, with no second copy to keep in
 * step.
 */
#include "selection/ui/selection_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <utility>

#include "selection/selection_picture.h"
#include "widgets/mouse_buttons.h"

namespace kelvo::ui {

SelectionImage::SelectionImage(QWidget* parent) : QWidget(parent) {
    // Moves without a button still report the selection's place in the status bar.
    setMouseTracking(true);
    // Qt then skips erasing the background, so paintEvent has to cover the exposed area itself; it
    // does while widget and picture have the same size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SelectionImage::setPictureSize(int width, int height) {
    const raster::Bitmap& current = std::as_const(picture_).bitmap();
    // A picture that already has this size keeps its old pixels, so the caller has to compose them
    // all anew.
    if (current.width() != width || current.height() != height)
        picture_.setBitmap(raster::Bitmap(width, height, 32));
    resize(width, height);
}

void SelectionImage::refresh() {
    const raster::Rect changed = picture_.takeDirty();
    if (!changed.empty())
        update(QRect(changed.left, changed.top, changed.width(), changed.height()));
}

void SelectionImage::refreshOutline() {
    // Taken and dropped: the next refresh() will not repaint these changes.
    picture_.takeDirty();
    const raster::Bitmap& shown = std::as_const(picture_).bitmap();
    QRegion bands;
    for (const raster::Rect r : selection::outlineBands(shown.width(), shown.height()))
        bands += QRect(r.left, r.top, r.width(), r.height());
    update(bands);
}

// The picture's own words are painted: a 32-bit bitmap stores what an RGB32 image does.
void SelectionImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const raster::Bitmap& bitmap = std::as_const(picture_).bitmap();
    if (bitmap.bounds().empty())
        return;
    // The image borrows the bitmap's memory, so it must not outlive this call. Rows follow each
    // other without padding: a width of 10 gives a stride of 40 bytes.
    const QImage shown(reinterpret_cast<const uchar*>(bitmap.colours().data()), bitmap.width(),
                       bitmap.height(), qsizetype(bitmap.width()) * 4, QImage::Format_RGB32);
    painter.drawImage(event->rect(), shown, event->rect());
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
