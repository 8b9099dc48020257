#pragma once

#include <QPoint>
#include <QWidget>

class QPainter;

#include "raster/canvas.h"
#include "widgets/cell_grid.h"

namespace kelvo::ui {

// The floating selection as seen over the view: its picture, a 32-bit bitmap shown at 1:1
// as it is, and the mouse on it reported in its own pixels for grasping and dragging. On a
// scaled screen its cells fall on the device pixels of the view's cells beneath.
class SelectionImage : public QWidget {
    Q_OBJECT
  public:
    explicit SelectionImage(QWidget* parent = nullptr);

    // A picture of this size, its pixels to be composed; the widget takes the size.
    void setPictureSize(int width, int height);
    // Puts the picture's top left corner on view pixel `at` of a view of `zoom` pixels per
    // cell lying at the parent's origin.
    void place(QPoint at, int zoom);
    QPoint viewPosition() const { return at_; }
    raster::Canvas& picture() { return picture_; }
    const raster::Canvas& picture() const { return picture_; }
    // Repaints what was drawn on the picture since.
    void refresh();
    // Repaints the outline's bands alone, whatever else was drawn.
    void refreshOutline();

  signals:
    void pressed(QPoint at);
    void moved(QPoint at);
    void released();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    CellGrid grid() const { return {zoom_, devicePixelRatioF()}; }
    void paintCells(QPainter& painter, const CellGrid& cells, QRect area);
    // The widget covers the device pixels of the view pixels it shows.
    void fit();
    // Where an area of the picture lies in the widget.
    QRect widgetArea(QRect pictureArea) const;
    // The picture's pixel under a position in the widget.
    QPoint pictureAt(QPointF position) const;

    raster::Canvas picture_{raster::Bitmap(0, 0, 32)};
    QPoint at_;
    int zoom_ = 1;
};

}  // namespace kelvo::ui
