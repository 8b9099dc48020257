#pragma once

#include <QString>
#include <array>

#include "document/ui/frame_services.h"

class QLabel;
class QStatusBar;

namespace kelvo::ui {

// The status bar's four panels.
class StatusPanels {
  public:
    explicit StatusPanels(QStatusBar* bar);
    void setText(StatusPanel panel, const QString& text);
    QString text(StatusPanel panel) const;

  private:
    std::array<QLabel*, 4> panels_{};
};

}  // namespace kelvo::ui
