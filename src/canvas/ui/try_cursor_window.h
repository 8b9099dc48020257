#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "document/cursor_image.h"

class QButtonGroup;
class QLabel;

namespace kelvo::ui {

class TryCursorArea;

// "Try cursor": a test area whose pointer is one of the document's images as it is now, a
// line that prints where the last click landed, and a choice of the eight background
// colours. A choice of screen scales (1x, 1.5x, 2x) makes the pointer the image a desktop
// at that scale loads, which the window shows beside the area and names.
class TryCursorWindow : public QWidget {
    Q_OBJECT
  public:
    // The document's images as a cursor file holds them, the edited one as it is seen.
    using ImageSource = std::function<std::vector<document::CursorImage>()>;
    TryCursorWindow(ImageSource source, QWidget* parent = nullptr);

    // Takes the images again, after an edit.
    void refresh();
    void chooseBackground(int item);
    // Item 0, 1 or 2: a screen at 1x, 1.5x or 2x.
    void chooseScale(int item);

    TryCursorArea* area() const { return area_; }
    QLabel* clickLine() const { return clickLine_; }
    // The image the chosen scale gets, with its hot spot marked, and what it is.
    QLabel* chosenPicture() const { return chosenPicture_; }
    QLabel* sizeLine() const { return sizeLine_; }

  private:
    QWidget* makeBackgroundChoice();
    QWidget* makeScaleChoice();
    void showChosen();

    ImageSource source_;
    std::vector<document::CursorImage> images_;
    int scaleItem_ = 0;
    TryCursorArea* area_ = nullptr;
    QLabel* clickLine_ = nullptr;
    QLabel* chosenPicture_ = nullptr;
    QLabel* sizeLine_ = nullptr;
    QButtonGroup* backgrounds_ = nullptr;
    QButtonGroup* scales_ = nullptr;
};

}  // namespace kelvo::ui
