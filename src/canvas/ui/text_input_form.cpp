/*
 * Builds the window where text is typed and turns what the user does there into four signals,
 * leaving the drawing and stamping to whoever listens. Return gives the same signal as OK, and
 * Escape and the close box give the same one as Cancel. The chosen font is kept in font_ and
 * mirrored in the edit box.
 */
#include "canvas/ui/text_input_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/font_conversion.h"
#include "widgets/placed_button.h"

namespace kelvo::ui {

TTextInputForm::TTextInputForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint) {
    setObjectName("TextInputForm");
    setWindowTitle(tr("Text input"));
    // The edit box and buttons sit at absolute places without a layout, so the window must not
    // change size.
    setFixedSize(223, 100);
    move(404, 118);
    QFont font("MS Sans Serif");
    // A size in pixels, not points, keeps the captions fitting the fixed places at any font
    // resolution.
    font.setPixelSize(11);
    setFont(font);
    edit_ = new QLineEdit(this);
    edit_->setObjectName("Edit1");
    edit_->setGeometry(8, 8, 145, 57);
    edit_->setAccessibleName(tr("Text"));
    edit_->setAccessibleDescription(tr("The text to place; the image shows it as it is typed"));
    QPushButton* style = placedButton(this, "Button1", tr("&Style"), {160, 16, 57, 41});
    style->setAccessibleDescription(tr("Chooses the text's font, size and color"));
    QPushButton* ok = placedButton(this, "Button2", tr("OK"), {32, 72, 75, 25});
    ok->setDefault(true);
    ok->setAccessibleDescription(tr("Puts the text into the image"));
    QPushButton* cancel = placedButton(this, "Button3", tr("Cancel"), {120, 72, 75, 25});
    cancel->setAccessibleDescription(tr("Drops the text"));
    // textChanged also fires for changes made by code, so clear() in startText emits textEdited
    // when the box held text.
    connect(edit_, &QLineEdit::textChanged, this, &TTextInputForm::textEdited);
    // A plain QWidget does not route Enter to the default button as QDialog does, so Return in the
    // edit box is connected itself.
    connect(edit_, &QLineEdit::returnPressed, this, &TTextInputForm::okClicked);
    connect(style, &QPushButton::clicked, this, &TTextInputForm::styleClicked);
    connect(ok, &QPushButton::clicked, this, &TTextInputForm::okClicked);
    connect(cancel, &QPushButton::clicked, this, &TTextInputForm::cancelClicked);
}

void TTextInputForm::setTextFont(const platform::FontSpec& font) {
    font_ = font;
    edit_->setFont(platform::toQFont(font));
    // Starts from the box's present palette, so the colours of its other roles stay.
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text,
                     QColor(raster::redOf(font.colour), raster::greenOf(font.colour),
                            raster::blueOf(font.colour)));
    edit_->setPalette(palette);
}

std::string TTextInputForm::text() const {
    return edit_->text().toStdString();
}

void TTextInputForm::startText() {
    edit_->clear();
    show();
    activateWindow();
    edit_->setFocus();
}

void TTextInputForm::closeEvent(QCloseEvent* event) {
    // Closing the window ends the text as Cancel does, so no text is left pending unseen.
    event->accept();
    emit cancelClicked();
}

void TTextInputForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // The form does not hide itself here; the listener to cancelClicked does that.
        emit cancelClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kelvo::ui
