/*
 * Shows a modal QMessageBox and returns the Button that ended it. showMessageBox adds the
 * requested buttons in one fixed order and keeps each QPushButton paired with its meaning, then,
 * after exec, finds the clicked pointer among those pairs. The closingButton rule serves twice: it
 * picks the button that Escape triggers and the answer when no press is found.
 */
#include "platform/qt/message_box.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <utility>
#include <vector>

namespace kelvo::platform {

namespace {

constexpr Button kButtonOrder[] = {Button::Yes, Button::No, Button::Ok, Button::Cancel};

bool has(Buttons buttons, Button b) {
    return (buttons & unsigned(b)) != 0;
}

// Keeps the buttons in the order they are added, whatever the desktop's habit.
class AddedOrderStyle final : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QMessageBox::Icon iconFor(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Confirm:
            return QMessageBox::Question;
    }
    // Reached only by a value outside the enumeration, since each kind returns above.
    return QMessageBox::NoIcon;
}

// A '\r' without '\n' is dropped and not turned into a break, so "a\rb" shows as "ab" while
// "a\r\nb" takes two lines.
QString lineBreaks(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    shown.remove('\r');
    return shown;
}

// With their usual mnemonics, so that Y, N, O and C answer the box from the keyboard.
QString caption(Button button) {
    switch (button) {
        case Button::Yes:
            return "&Yes";
        case Button::No:
            return "&No";
        case Button::Ok:
            return "&OK";
        case Button::Cancel:
            return "&Cancel";
        case Button::None:
            break;
    }
    return buttonText(button);
}

using ButtonList = std::vector<std::pair<QPushButton*, Button>>;

// Action buttons all share one role, so none is moved by its role; a box always has OK at least.
ButtonList addButtons(QMessageBox& box, Buttons buttons) {
    ButtonList added;
    // The fixed order decides, not the order in which the caller combined the flags: Cancel | Yes
    // is 9 and gives Yes, then Cancel.
    for (Button b : kButtonOrder) {
        if (has(buttons, b)) {
            added.emplace_back(box.addButton(caption(b), QMessageBox::ActionRole), b);
        }
    }
    // showMessageBox calls front() on this list, so it must not be empty. A mask of 0 gets OK
    // here, which is also what closingButton(0) answers.
    if (added.empty()) {
        added.emplace_back(box.addButton(caption(Button::Ok), QMessageBox::ActionRole), Button::Ok);
    }
    return added;
}

}  // namespace

Button closingButton(Buttons buttons) {
    if (has(buttons, Button::Cancel))
        return Button::Cancel;
    if (has(buttons, Button::No))
        return Button::No;
    return Button::Ok;
}

Button showMessageBox(QWidget* parent, MessageKind kind, const std::string& text, Buttons buttons) {
    // Declared before the box so that it is destroyed after it; setStyle does not take ownership.
    AddedOrderStyle style;
    QMessageBox box(iconFor(kind), messageTitle(kind), lineBreaks(text), QMessageBox::NoButton,
                    parent);
    // Otherwise Qt guesses the format, and text that looks like markup would be rendered as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    if (auto* row = box.findChild<QDialogButtonBox*>())
        row->setStyle(&style);
    const ButtonList added = addButtons(box, buttons);
    box.setDefaultButton(added.front().first);
    const Button onClose = closingButton(buttons);
    for (const auto& [button, meaning] : added) {
        if (meaning == onClose)
            box.setEscapeButton(button);
    }
    box.exec();
    for (const auto& [button, meaning] : added) {
        if (box.clickedButton() == button)
            return meaning;
    }
    return onClose;
}

}  // namespace kelvo::platform
