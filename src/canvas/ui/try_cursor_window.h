#pragma once

#include <QWidget>
#include <functional>

#include "canvas/cursor_picture.h"

class QButtonGroup;
class QLabel;

namespace kelvo::ui {

class TryCursorArea;

// "Try cursor": a test area whose pointer is the document's image as it is now, a line
// that prints where the last click landed, and a choice of the eight background colours.
class TryCursorWindow : public QWidget {
    Q_OBJECT
  public:
    using PictureSource = std::function<canvas::CursorPicture()>;
    TryCursorWindow(PictureSource source, QWidget* parent = nullptr);

    // Takes the picture again, after an edit.
    void refresh();
    void chooseBackground(int item);

    TryCursorArea* area() const { return area_; }
    QLabel* clickLine() const { return clickLine_; }

  private:
    QWidget* makeBackgroundChoice();

    PictureSource source_;
    TryCursorArea* area_ = nullptr;
    QLabel* clickLine_ = nullptr;
    QButtonGroup* backgrounds_ = nullptr;
};

}  // namespace kelvo::ui
