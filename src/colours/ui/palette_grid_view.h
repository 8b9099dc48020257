#pragma once

#include <optional>

#include "colours/mouse_button.h"
#include "raster/colour.h"
#include "widgets/picture_view.h"

namespace kelvo::ui {

// The palette grid: shows the document's palette-grid bitmap at its own size and reports
// the colour under the pointer and the button released over it.
class PaletteGridView : public PictureView {
    Q_OBJECT
  public:
    explicit PaletteGridView(QWidget* parent = nullptr);

    // The colour of the grid's pixel at (x, y), none outside the picture.
    std::optional<raster::Colour> colourAt(int x, int y) const;

  signals:
    void hovered(int x, int y);
    void released(colours::MouseButton button, int x, int y);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace kelvo::ui
