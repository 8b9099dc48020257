#pragma once

#include <QDialog>
#include <optional>

#include "platform/user_interface.h"

class QComboBox;
class QFontDialog;

namespace kelvo::platform {

// Qt's font chooser with the effects a text needs: underline, strike-out and a colour out
// of the sixteen standard ones.
class FontDialog : public QDialog {
  public:
    FontDialog(const FontSpec& current, QWidget* parent);
    FontSpec chosen() const;
    QComboBox* colourList() const { return colours_; }
    QFontDialog* fontChooser() const { return fonts_; }

  private:
    QFontDialog* fonts_ = nullptr;
    QComboBox* colours_ = nullptr;
};

std::optional<FontSpec> runFontDialog(QWidget* parent, const FontSpec& current);

}  // namespace kelvo::platform
