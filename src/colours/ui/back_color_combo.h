#pragma once

#include <QComboBox>

namespace kelvo::ui {

// The background colours as a drop-down list of swatches 15 pixels high; the item texts
// are never drawn, and the focused item has a navy frame.
class BackColorCombo : public QComboBox {
    Q_OBJECT
  public:
    explicit BackColorCombo(QWidget* parent = nullptr);
    // 41 x 22, or as large as the style draws a list around a swatch.
    void fitToStyle();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kelvo::ui
