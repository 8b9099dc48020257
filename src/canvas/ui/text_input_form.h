#pragma once

#include <QWidget>

#include "platform/user_interface.h"

class QLineEdit;
class QPushButton;

namespace kelvo::ui {

// "Text input": the small tool window where a pending text is typed.
class TTextInputForm : public QWidget {
    Q_OBJECT
  public:
    explicit TTextInputForm(QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    std::string text() const;
    const platform::FontSpec& textFont() const { return font_; }
    // Empties the edit box and shows the window with the focus in the edit box.
    void startText();
    // The edit box shows the text in the font and colour it will have in the image.
    void setTextFont(const platform::FontSpec& font);

  signals:
    // The text changed: the pending text must be drawn again.
    void textEdited();
    void styleClicked();
    void okClicked();
    // Cancel, or the close box: the pending text is dropped.
    void cancelClicked();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape cancels the pending text, as Cancel does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLineEdit* edit_ = nullptr;
    platform::FontSpec font_;
};

}  // namespace kelvo::ui
