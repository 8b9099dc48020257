#pragma once

#include <QDialog>

class QButtonGroup;

namespace kelvo::ui {

// "New Icon or Cursor": the kind and the format of a new document. Created once and shown
// again for every File New, so it keeps the choices made the time before.
class TNewForm : public QDialog {
    Q_OBJECT
  public:
    explicit TNewForm(QWidget* parent = nullptr);

    int kind() const;    // index chosen in "New what?": 0 icon, 1 cursor
    int detail() const;  // index chosen in "Detail": 0, 1 or 2
    void setKind(int kind);
    void setDetail(int detail);

  private:
    QButtonGroup* gNewWhat_ = nullptr;
    QButtonGroup* gDetail_ = nullptr;
};

}  // namespace kelvo::ui
