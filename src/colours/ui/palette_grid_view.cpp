/*
 * Reports mouse positions over the palette picture as signals, and lets colourAt translate a
 * position into a colour.
 */
#include "colours/ui/palette_grid_view.h"

#include <QMouseEvent>

#include "widgets/mouse_buttons.h"

namespace kelvo::ui {

PaletteGridView::PaletteGridView(QWidget* parent) : PictureView(parent) {
    setObjectName("PalImage");
    setMouseTracking(true);
}

std::optional<raster::Colour> PaletteGridView::colourAt(int x, int y) const {
    // Qt keeps sending events to the widget during a drag, so a position can lie outside the
    // picture, where there is no pixel to read.
    if (!picture().contains(x, y))
        return std::nullopt;
    return picture().pixel(x, y);
}

void PaletteGridView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = truncatedPosition(event);
    emit hovered(p.x(), p.y());
}

void PaletteGridView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = truncatedPosition(event);
    if (const auto button = mouseButtonOf(event->button()))
        emit released(*button, p.x(), p.y());
}

}  // namespace kelvo::ui
