#include "platform/qt/message_box.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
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

// With their usual mnemonics, so that Y, N, O and C answer the box from the keyboard, in the
// words of Qt's own translations: its platform theme's Yes and No, and OK and Cancel as its
// GNOME theme spells them, with their mnemonics.
QString caption(Button button) {
    const auto qtWord = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    };
    switch (button) {
        case Button::Yes:
            return qtWord("QPlatformTheme", "&Yes");
        case Button::No:
            return qtWord("QPlatformTheme", "&No");
        case Button::Ok:
            return qtWord("QGnomeTheme", "&OK");
        case Button::Cancel:
            return qtWord("QGnomeTheme", "&Cancel");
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

// A text taller than half the screen scrolls in its place, so the box and its buttons stay
// on the screen however much it says. The box sizes its own label wherever it is, so the
// text goes into a label of its own.
void scrollLongText(QMessageBox& box, QWidget* parent) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!label || !grid || !screen)
        return;
    const int room = screen->availableGeometry().height() / 2;
    const int width = screen->availableGeometry().width() / 3;
    const QFontMetrics metrics = label->fontMetrics();
    int height = 0;
    for (const QString& line : box.text().split('\n'))
        height += metrics.lineSpacing() * (1 + metrics.horizontalAdvance(line) / width);
    if (height <= room)
        return;
    auto* text = new QLabel(box.text());
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* scroll = new QScrollArea;
    scroll->setObjectName("LongText");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(text);
    scroll->setMinimumSize(width, room);
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    box.setText({});
    label->hide();
    grid->addWidget(scroll, row, column, rows, columns);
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
    AddedOrderStyle style;
    QMessageBox box(iconFor(kind), QCoreApplication::translate("Messages", messageTitle(kind)),
                    lineBreaks(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    scrollLongText(box, parent);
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
