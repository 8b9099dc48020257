#pragma once

#include <QString>
#include <array>

#include "document/ui/document_environment.h"

class QStatusBar;

namespace kelvo::ui {

class StatusPanelView;

// The status bar's four panels.
class StatusPanels : public StatusLine {
  public:
    explicit StatusPanels(QStatusBar* bar);
    void setText(StatusPanel panel, const QString& text);
    void setStatusPanel(StatusPanel panel, const std::string& text) override {
        setText(panel, QString::fromStdString(text));
    }
    QString text(StatusPanel panel) const;
    // With no document open, nothing describes one.
    void clearDocumentPanels();

  private:
    std::array<StatusPanelView*, 4> panels_{};
};

}  // namespace kelvo::ui
