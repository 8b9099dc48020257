#pragma once

#include <QImage>
#include <QWidget>

#include "raster/bitmap.h"

namespace kelvo::ui {

// Shows a bitmap stretched to the control's size (by dropping rows and columns, never
// blending), as the preview and the palette grid do.
class PictureView : public QWidget {
    Q_OBJECT
  public:
    explicit PictureView(QWidget* parent = nullptr) : QWidget(parent) {}

    void setPicture(const raster::Bitmap& picture);
    const raster::Bitmap& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    raster::Bitmap picture_;
    QImage shown_;
};

}  // namespace kelvo::ui
