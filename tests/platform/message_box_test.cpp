/*
 * Opens real message boxes and checks their buttons, answers, icons, titles and size.
 * showMessageBox blocks until the box ends, so the function handed to whenShown beforehand has to
 * press a button, type a key or close the box; otherwise the test would hang. Checks on the box
 * run inside that function while it is open, and the answer is compared once the call returns.
 */
#include "platform/qt/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "modal_helper.h"

namespace kelvo::platform {
namespace {

// Walks the layout of the button row, so the texts come in the order they are laid out. A stretch
// in the row has no widget; the cast then gives null and the item is skipped.
QStringList buttonsInOrder(QMessageBox& box) {
    QStringList texts;
    QLayout* row = box.findChild<QDialogButtonBox*>()->layout();
    for (int i = 0; i < row->count(); ++i) {
        if (auto* button = qobject_cast<QAbstractButton*>(row->itemAt(i)->widget())) {
            texts.append(button->text());
        }
    }
    return texts;
}

void press(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button->click();
    }
    // With no match the test fails, and the box is still closed so that showMessageBox can return.
    ADD_FAILURE() << "no button " << text.toStdString();
    box.close();
}

struct BoxCase {
    const char* name;
    Buttons buttons;
    QStringList shown;
    QString pressed;  // empty: the box is closed
    Button expected;
};
// GoogleTest finds this through the argument's type and prints the case's name in place of the
// object's raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, ShowsTheButtonsInOrderAndAnswersThePressedOne) {
    const BoxCase& c = GetParam();
    QStringList shown;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        shown = buttonsInOrder(box);
        if (c.pressed.isEmpty()) {
            box.close();
        } else {
            press(box, c.pressed);
        }
    });
    // A closed box answers Cancel where it has that button, No when it offers Yes and No, and Ok
    // when that is the only one.
    EXPECT_EQ(showMessageBox(nullptr, MessageKind::Confirm, "Save?", c.buttons), c.expected);
    EXPECT_EQ(shown, c.shown);
}

const unsigned kYesNoCancel = Button::Yes | Button::No | Button::Cancel;
// The lambda at the end names each test after its case instead of its index, so case names must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxTest,
    ::testing::Values(
        BoxCase{"YesNoCancelPressNo", kYesNoCancel, {"&Yes", "&No", "&Cancel"}, "&No", Button::No},
        BoxCase{"YesNoCancelClosed", kYesNoCancel, {"&Yes", "&No", "&Cancel"}, "", Button::Cancel},
        BoxCase{"YesNoClosed", Button::Yes | Button::No, {"&Yes", "&No"}, "", Button::No},
        BoxCase{
            "OkCancelPressOk", Button::Ok | Button::Cancel, {"&OK", "&Cancel"}, "&OK", Button::Ok},
        BoxCase{"OkClosed", unsigned(Button::Ok), {"&OK"}, "", Button::Ok}),
    [](const ::testing::TestParamInfo<BoxCase>& param) { return std::string(param.param.name); });

TEST(MessageBox, EachButtonAnswersToItsLetter) {
    struct Case {
        Buttons buttons;
        Qt::Key key;
        Button expected;
    };
    const Case cases[] = {{kYesNoCancel, Qt::Key_Y, Button::Yes},
                          {kYesNoCancel, Qt::Key_N, Button::No},
                          {kYesNoCancel, Qt::Key_C, Button::Cancel},
                          {Button::Ok | Button::Cancel, Qt::Key_O, Button::Ok}};
    for (const Case& c : cases) {
        // The key goes to the box itself with no Alt held, so the plain letter has to be enough.
        whenShown<QMessageBox>([&](QMessageBox& box) { QTest::keyClick(&box, c.key); });
        EXPECT_EQ(showMessageBox(nullptr, MessageKind::Confirm, "Save?", c.buttons), c.expected)
            << QKeySequence(c.key).toString().toStdString();
    }
}

TEST(MessageBox, HasTheKindsIconAndTitleAndBreaksLines) {
    struct Case {
        MessageKind kind;
        QMessageBox::Icon icon;
        QString title;
    };
    const Case cases[] = {{MessageKind::Warning, QMessageBox::Warning, "Warning"},
                          {MessageKind::Error, QMessageBox::Critical, "Error"},
                          {MessageKind::Information, QMessageBox::Information, "Information"},
                          {MessageKind::Confirm, QMessageBox::Question, "Confirm"}};
    for (const Case& c : cases) {
        whenShown<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.windowTitle(), c.title);
            EXPECT_EQ(box.text(), "One\nTwo\nThree <b>");
            box.close();
        });
        // A carriage return and line feed in either order make one break, so three lines come out
        // with no blank ones between. The <b> stays in the text as written.
        showMessageBox(nullptr, c.kind, "One\r\nTwo\n\rThree <b>", unsigned(Button::Ok));
    }
}

// However long the text, the box and its buttons stay on the screen: a long one scrolls.
TEST(MessageBox, ALongTextScrollsSoTheBoxFitsOnTheScreen) {
    std::string longText = "Wrote it.";
    // Makes 201 lines in all; the last is finding 199, which the check below looks for.
    for (int line = 0; line < 200; ++line)
        longText += "\r\n  - finding " + std::to_string(line) + " of a long list";
    for (const auto& [text, scrolls] :
         {std::pair{std::string("Short."), false}, std::pair{longText, true}}) {
        // scrolls is captured by an explicit copy because it is a structured binding, which not
        // every compiler lets a plain [&] capture.
        whenShown<QMessageBox>([&, scrolls = scrolls](QMessageBox& box) {
            auto* scroll = box.findChild<QScrollArea*>("LongText");
            EXPECT_EQ(scroll != nullptr, scrolls);
            // frameGeometry includes the title bar and border, and availableGeometry leaves out
            // desktop panels, so the whole window has to fit in the free space.
            EXPECT_LE(box.frameGeometry().height(), box.screen()->availableGeometry().height());
            if (scroll) {
                // The label still holds the text to its last line, which shows that it is scrolled
                // and not cut short.
                EXPECT_TRUE(
                    qobject_cast<QLabel*>(scroll->widget())->text().endsWith("199 of a long list"));
            }
            box.close();
        });
        showMessageBox(nullptr, MessageKind::Information, text, unsigned(Button::Ok));
    }
}

}  // namespace
}  // namespace kelvo::platform
