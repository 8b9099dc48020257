#pragma once

#include <QDialog>

#include "document/added_image.h"

class QButtonGroup;

namespace kelvo::ui {

// "Add Image": the format of an image to add to the document, in the three formats of the
// New dialog, and whether it starts blank or as the current image scaled to it.
class TAddImageForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAddImageForm(QWidget* parent = nullptr);

    int detail() const;  // 0, 1 or 2
    void setDetail(int detail);
    document::AddedPicture picture() const;
    void setPicture(document::AddedPicture picture);

  private:
    QButtonGroup* details_ = nullptr;
    QButtonGroup* pictures_ = nullptr;
};

}  // namespace kelvo::ui
