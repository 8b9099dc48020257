#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "raster/canvas.h"

namespace kelvo::ui {

// The floating selection as seen over the view: its picture at 1:1, and the mouse on it
// reported in its own pixels for grasping and dragging.
class SelectionImage : public QWidget {
    Q_OBJECT
  public:
    explicit SelectionImage(QWidget* parent = nullptr);

    // The widget takes the picture's size.
    void setPicture(raster::Bitmap picture);
    raster::Canvas& picture() { return picture_; }
    const raster::Canvas& picture() const { return picture_; }
    // Shows what was drawn on the picture since.
    void refresh();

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
    raster::Canvas picture_;
    QImage shown_;
};

}  // namespace kelvo::ui
