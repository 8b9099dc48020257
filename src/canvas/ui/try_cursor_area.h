#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

#include "document/cursor_image.h"
#include "raster/colour.h"

namespace kelvo::ui {

// The pointer the system shows for `image`: its pixels at 1:1 (one device pixel each), with
// its hot spot (moved to the nearest pixel of the image when it lies outside).
QCursor pointerFor(const document::CursorImage& image);

// `image` at 1:1 on `background`, in a margin where short marks point at the hot spot's
// column and row from all four sides, so the pixel itself stays as it is.
QPixmap hotSpotPicture(const document::CursorImage& image, raster::Colour background);

// Where the label of a click at `at` goes, `label` in size, in an area of `areaSize`: beside
// the click's cross, on whichever side keeps it whole inside the area.
QRect clickLabelPlace(QPoint at, QSize label, QSize areaSize);

// A plain area over which the pointer is one of the document's images. Every press marks the point
// Qt reports with a one-pixel cross.
class TryCursorArea : public QWidget {
    Q_OBJECT
  public:
    explicit TryCursorArea(QWidget* parent = nullptr);

    void setImage(const document::CursorImage& image);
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
