#pragma once

#include <QFrame>

#include "canvas/mouse_state.h"
#include "colours/paints.h"
#include "document/ui/document_environment.h"
#include "raster/bitmap.h"

class QLabel;
class QScrollArea;

namespace kelvo::ui {

class PaletteGridView;
class PictureView;

// The strip along the frame's bottom: the preview, the two paints, the background swatch and
// the palette grid of the active document.
class BottomStrip : public QFrame, public DocumentStrip {
    Q_OBJECT
  public:
    BottomStrip(const QCursor& picker, QWidget* parent);

    void showPaints(const colours::Paints& paints, raster::Colour backColor) override;
    // Shows the 1:1 preview centred on (34, 34).
    void showPreview(const raster::Bitmap& preview) override;
    void showPaletteGrid(const raster::Bitmap& grid) override;
    void showBackColor(raster::Colour backColor) override;
    // The preview, the palette and the background swatch show only while documents are open.
    void setDocumentControlsVisible(bool visible);

    PaletteGridView* palImage() const { return palImage_; }

  signals:
    void backColorPanelReleased(colours::MouseButton button);
    // A paint panel was double-clicked: the user asks for any colour for that button.
    void paintPanelDoubleClicked(colours::MouseButton button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PictureView* preview_ = nullptr;
    QLabel* fColorPanel_ = nullptr;
    QLabel* bColorPanel_ = nullptr;
    QLabel* backColorPanel_ = nullptr;
    QScrollArea* paletteScroll_ = nullptr;
    PaletteGridView* palImage_ = nullptr;
};

}  // namespace kelvo::ui
