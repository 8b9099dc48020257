#pragma once

#include <QWidget>

#include "canvas/canvas_controller.h"
#include "raster/canvas.h"
#include "widgets/cell_grid.h"

namespace kelvo::ui {

// The zoomed editing view: shows its picture, a 32-bit bitmap, at 1:1 and hands mouse events, in
// view pixels, to the canvas controller. Qt keeps the mouse grabbed for the view while any button
// is held, so moves and the release arrive from outside it too, for either button.
class ViewWidget : public QWidget {
    Q_OBJECT
  public:
    ViewWidget(raster::Canvas& picture, QWidget* parent);

    void setController(canvas::CanvasController* controller) { controller_ = controller; }
    // The view's pixels per cell, which its cells keep equal on a scaled screen.
    void setZoom(int zoom) { zoom_ = zoom; }
    // How the cells fall on this screen's device pixels.
    CellGrid cellGrid() const { return {zoom_, devicePixelRatioF()}; }
    // The view pixel under a position in the widget.
    QPoint viewPixelAt(QPointF position) const;
    // Repaints what changed in the picture since the last refresh.
    void refresh();

  signals:
    // The picture changed within `area`: composed again, or marked by a tool.
    void refreshed(QRect area);
    // The wheel turned `angle` eighths of a degree with Ctrl held: the user asks for a zoom.
    void zoomTurned(int angle);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Paints what `area` of the screen shows, pixel by device pixel.
    void paintCells(QPainter& painter, const CellGrid& grid, QRect area);

    raster::Canvas& picture_;
    int zoom_ = 1;
    canvas::CanvasController* controller_ = nullptr;
};

}  // namespace kelvo::ui
