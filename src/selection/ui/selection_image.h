#pragma once

#include <QPoint>
#include <QWidget>

#include "raster/canvas.h"

namespace kelvo::ui {

// The floating selection as seen over the view: its picture, a 32-bit bitmap shown at 1:1
// as it is, and the mouse on it reported in its own pixels for grasping and dragging.
class SelectionImage : public QWidget {
    Q_OBJECT
  public:
    explicit SelectionImage(QWidget* parent = nullptr);

    // A picture of this size, its pixels to be composed; the widget takes the size.
    void setPictureSize(int width, int height);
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
    raster::Canvas picture_{raster::Bitmap(0, 0, 32)};
};

}  // namespace kelvo::ui
