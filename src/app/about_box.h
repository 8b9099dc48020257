#pragma once

#include <QDialog>

namespace kelvo::ui {

// "About Kelvo Editor".
class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace kelvo::ui
