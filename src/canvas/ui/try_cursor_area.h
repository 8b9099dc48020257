#pragma once

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

#include "canvas/cursor_picture.h"
#include "raster/colour.h"

namespace kelvo::ui {

// The pointer the system shows for `picture`: its pixels at 1:1 (one device pixel each),
// transparent where the mask is set, with its hot spot (moved to the nearest pixel of the
// picture when it lies outside).
QCursor pointerFor(const canvas::CursorPicture& picture);

// Where the label of a click at `at` goes, `label` in size, in an area of `areaSize`: beside
// the click's cross, on whichever side keeps it whole inside the area.
QRect clickLabelPlace(QPoint at, QSize label, QSize areaSize);

// A plain area over which the pointer is the document's image. Every press marks the point
// Qt reports with a one-pixel cross.
class TryCursorArea : public QWidget {
    Q_OBJECT
  public:
    explicit TryCursorArea(QWidget* parent = nullptr);

    void setPicture(const canvas::CursorPicture& picture);
    void setBackground(raster::Colour colour);
    raster::Colour background() const { return background_; }
    const std::vector<QPoint>& marks() const { return marks_; }

  signals:
    void clicked(QPoint at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    raster::Colour background_ = raster::kWhite;
    std::vector<QPoint> marks_;
};

}  // namespace kelvo::ui
