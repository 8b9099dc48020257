/*
 * Checks the editor's German texts at three levels: message boxes and button rows alone, the whole
 * frame with its menus, tools, dialogs and refusals, and the command-line program run as a child
 * process. A ProgramTranslations object puts a locale in force for as long as it lives, so each
 * in-process test holds one across the widgets and lookups it examines. Frame tests queue the
 * user's answers first, then trigger a command, and finally compare the texts that were recorded.
 */
#include "app/program_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <fstream>

#include "app/document_opener.h"
#include "app/tool_bar.h"
#include "canvas/editor_state.h"
#include "document/ui/new_form.h"
#include "frame_fixture.h"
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
    // The timer is queued before the blocking call below and fires once the box runs its own event
    // loop. The lambda may write to shown by reference because this function is still on the stack
    // while the box is open.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null when the active modal widget is absent or of another type; shown
        // then keeps its empty title and list.
        if (box == nullptr)
            return;
        shown.title = box->windowTitle();
        for (QAbstractButton* button : box->buttons()) shown.buttons.append(button->text());
        // Closing the box ends its modal loop, which lets showMessageBox return. The texts have to
        // be copied out before this.
        box->close();
    });
    platform::showMessageBox(nullptr, MessageKind::Confirm, "Save?",
                             Button::Yes | Button::No | Button::Ok | Button::Cancel);
    return shown;
}

// Reads the label Qt itself gives a standard button, without showing the row. This checks Qt's own
// texts by a path that does not pass through platform::showMessageBox.
QString standardYes() {
    QDialogButtonBox row(QDialogButtonBox::Yes);
    return row.button(QDialogButtonBox::Yes)->text();
}

TEST(TranslationsTest, AGermanLocaleShowsQtsButtonsAndTheEditorsTextsInGerman) {
    // Must stay a named local: the lookups below are German only while this object lives.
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
    // The German object above was created and destroyed within its own braces, so a translator
    // left installed would show up here as "&Ja".
    EXPECT_EQ(askWithEveryButton().buttons, QStringList({"&Yes", "&No", "&OK", "&Cancel"}));
    EXPECT_EQ(standardYes(), "&Yes");
    EXPECT_EQ(raster::translate("Messages", "Warning"), "Warning");
}

// The frame as a German user sees it: Qt's own words and the editor's, through the real
// widgets.
class GermanFrameTest : public testing::FrameTest {
  protected:
    // Built with the fixture, so German is already in force when a test body calls start(), and it
    // lasts until the body has ended.
    const ProgramTranslations translations{QLocale("de_DE")};
    QAction* command(CommandId id) const { return frame->commands().action(id); }
};

TEST_F(GermanFrameTest, ShowsTheMenusCommandsAndToolsInGerman) {
    start();
    EXPECT_EQ(frame->windowTitle(), "Kelvo Editor (unvollständige Version)");
    const FrameMenus& menus = frame->menus();
    EXPECT_EQ(menus.fileMenu()->title(), "&Datei");
    EXPECT_EQ(menus.editMenu()->title(), "&Bearbeiten");
    EXPECT_EQ(command(CommandId::Open)->text(), "Ö&ffnen");
    EXPECT_EQ(command(CommandId::New)->statusTip(), "Neues Symbol oder neuer Cursor");
    EXPECT_EQ(command(CommandId::SelectAll)->text(), "Alles a&uswählen");
    // Tool buttons are found by name, "B" followed by the number of the tool's id.
    QToolButton* pencil = button(qPrintable(QString("B%1").arg(int(canvas::ToolId::Pencil))));
    EXPECT_EQ(pencil->accessibleName(), "Stift");
    EXPECT_EQ(pencil->toolTip(), "Stift (P)");
    EXPECT_EQ(pencil->accessibleDescription(),
              "Malt die Zellen, über die der Zeiger fährt. Taste: P");
}

TEST_F(GermanFrameTest, ShowsTheDialogsAndMessagesInGermanAndNamesTheStepsOfUndo) {
    start();
    QString newTitle;
    QString iconChoice;
    // Queued before New is triggered and run with the dialog at hand. The texts are copied into
    // locals so that they can be compared after the command has finished.
    ui.answerForm([&](QDialog& dialog) {
        newTitle = dialog.windowTitle();
        iconChoice = dialog.findChildren<QRadioButton*>().value(0)->text();
        static_cast<TNewForm&>(dialog).setDetail(0);
        return int(QDialog::Accepted);
    });
    ui.answerSave(home("n.ico"));
    command(CommandId::New)->trigger();
    settle();
    EXPECT_EQ(newTitle, "Neues Symbol oder neuer Cursor");
    EXPECT_EQ(iconChoice, "&Symbol");
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->windowTitle(), "Symbol : n.ico");

    document::Document& made = active()->document();
    // The step is recorded under its English name, and the menu shows it as "Stiftstrich", so the
    // translation happens on display. The recorded change also leaves the document modified, which
    // is what makes closing it ask below.
    active()->session().steps().record("pencil stroke", [&made] { made.hotSpotX = 5; });
    EXPECT_EQ(command(CommandId::Undo)->text(), "&Rückgängig: Stiftstrich");

    // The model's own messages: the save dialog's title and the close question.
    EXPECT_EQ(ui.questions().at(1).title, "Namen des neuen SYMBOLS eingeben");
    ui.answerMessage(platform::Button::No);
    active()->closeWindow();
    settle();
    EXPECT_EQ(ui.lastQuestion().text, "Sollen die Änderungen an „n.ico“ gespeichert werden?");

    const std::string gone = home("gone.ico");
    ui.answerMessage(platform::Button::Ok);
    frame->fileCommands().openRecent(gone);
    EXPECT_EQ(ui.lastQuestion().text,
              gone +
                  "\r\nDiese Datei gibt es nicht mehr. Sie wird aus der Liste der zuletzt "
                  "geöffneten Dateien genommen.");
}

TEST_F(GermanFrameTest, RefusesFilesInGerman) {
    start();
    // The temporary stream is closed at the end of this statement, so the two bytes are on disk
    // before Open reads them. Two bytes cannot hold an icon, while gone.ico is never created.
    std::ofstream(home("notes.ico")) << "no";
    const std::pair<const char*, std::string> cases[] = {
        {"gone.ico", "Datei nicht gefunden"},
        {"notes.ico",
         "notes.ico ist beschädigt: sie ist zu kurz für ein Symbol oder einen Cursor."},
    };
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name);
        ui.answerOpen(home(name));
        ui.answerMessage(platform::Button::Ok);
        command(CommandId::Open)->trigger();
        settle();
        EXPECT_EQ(ui.lastQuestion().text, shown);
    }
    EXPECT_EQ(documentCount(), 0);
}

// The command line's reports are read by scripts, so they stay English under any locale.
TEST(CommandLineTranslationTest, KeepsTheChecksReportEnglishUnderAGermanLocale) {
    QProcess check;
    // Only the child gets the German environment; the locale of the test process stays as it was.
    // LC_ALL takes precedence over LANG, so it is set too in case the system already defines it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANG", "de_DE.UTF-8");
    environment.insert("LC_ALL", "de_DE.UTF-8");
    check.setProcessEnvironment(environment);
    check.start(KELVO_EDIT_PROGRAM, {"--check", "/no/such/file.ico"});
    // Waits up to 30 seconds. It is an assertion because the exit code and the output mean nothing
    // until the process has ended.
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 2);
    EXPECT_EQ(check.readAllStandardError().toStdString(), "/no/such/file.ico: File not found\n");
}

}  // namespace
}  // namespace kelvo::ui
