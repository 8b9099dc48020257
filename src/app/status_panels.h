#pragma once

#include <QString>
#include <array>

class QLabel;
class QStatusBar;

namespace kelvo::ui {

// The status bar's four panels: the format, the cell under the pointer, the hot spot and
// the status part of the current hint.
class StatusPanels {
  public:
    explicit StatusPanels(QStatusBar* bar);
    void setText(int panel, const QString& text);
    QString text(int panel) const;

  private:
    std::array<QLabel*, 4> panels_{};
};

}  // namespace kelvo::ui
