#include "app/program_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/message_box.h"
#include "raster/translation.h"

namespace kelvo::ui {
namespace {

using platform::Button;
using platform::MessageKind;

struct ShownBox {
    QString title;
    QStringList buttons;
};

// Shows a question with every button and reads it as the user would see it.
ShownBox askWithEveryButton() {
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        shown.title = box->windowTitle();
        for (QAbstractButton* button : box->buttons()) shown.buttons.append(button->text());
        box->close();
    });
    platform::showMessageBox(nullptr, MessageKind::Confirm, "Save?",
                             Button::Yes | Button::No | Button::Ok | Button::Cancel);
    return shown;
}

QString standardYes() {
    QDialogButtonBox row(QDialogButtonBox::Yes);
    return row.button(QDialogButtonBox::Yes)->text();
}

TEST(TranslationsTest, AGermanLocaleShowsQtsButtonsAndTheEditorsTextsInGerman) {
    const ProgramTranslations translations(QLocale("de_DE"));
    EXPECT_TRUE(translations.qtTranslated());
    EXPECT_TRUE(translations.editorTranslated());
    const ShownBox shown = askWithEveryButton();
    EXPECT_EQ(shown.title, "Bestätigen");
    EXPECT_EQ(shown.buttons, QStringList({"&Ja", "&Nein", "&OK", "&Abbrechen"}));
    EXPECT_EQ(standardYes(), "&Ja");
    EXPECT_EQ(raster::translate("Messages", "Warning"), "Warnung");
}

TEST(TranslationsTest, AnEnglishLocaleAndTheEndOfTheTranslationsKeepTheEnglishTexts) {
    {
        const ProgramTranslations translations(QLocale("en_GB"));
        EXPECT_FALSE(translations.editorTranslated());
        const ShownBox shown = askWithEveryButton();
        EXPECT_EQ(shown.title, "Confirm");
        EXPECT_EQ(shown.buttons, QStringList({"&Yes", "&No", "&OK", "&Cancel"}));
    }
    { const ProgramTranslations german(QLocale("de_DE")); }
    EXPECT_EQ(askWithEveryButton().buttons, QStringList({"&Yes", "&No", "&OK", "&Cancel"}));
    EXPECT_EQ(standardYes(), "&Yes");
    EXPECT_EQ(raster::translate("Messages", "Warning"), "Warning");
}

}  // namespace
}  // namespace kelvo::ui
