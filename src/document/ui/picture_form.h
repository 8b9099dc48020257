#pragma once

#include <QDialog>
#include <vector>

#include "document/picture_choices.h"
#include "raster/colour.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace kelvo::ui {

// "New from picture": what to make of a picture, with each image shown at 1:1 over the
// background colour as the file will hold it and the check of that file, both following
// every choice at once. OK is held back while nothing can be made, and says why.
class PictureForm : public QDialog {
    Q_OBJECT
  public:
    PictureForm(document::PictureChoices& choices, raster::Colour background,
                const std::string& pictureName, QWidget* parent = nullptr);

  private:
    void build(const std::string& pictureName);
    QWidget* ownSetBox();
    QWidget* hotSpotBox();
    // Takes the controls' choices into the model, then shows what it made.
    void choicesChanged();
    void showResult();

    document::PictureChoices& choices_;
    raster::Colour background_;
    bool showing_ = false;  // the controls are being set from the model
    QComboBox* preset_ = nullptr;
    QWidget* ownSet_ = nullptr;
    std::vector<QCheckBox*> sizes_;
    std::vector<QCheckBox*> depths_;
    QCheckBox* ownCursor_ = nullptr;
    QSpinBox* hotSpotX_ = nullptr;
    QSpinBox* hotSpotY_ = nullptr;
    QCheckBox* dither_ = nullptr;
    QWidget* previews_ = nullptr;
    QHBoxLayout* previewRow_ = nullptr;
    QLabel* fault_ = nullptr;
    QPlainTextEdit* findings_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kelvo::ui
