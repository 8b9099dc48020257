// A family's window as a German user sees it: the strip, the Image menu, the Add image
// dialog, the Remove question and the check's findings hold no English left unmarked.
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <string>
#include <vector>

#include "app/program_translations.h"
#include "document/ui/check_report_window.h"
#include "family_window_fixture.h"

namespace kelvo::testing {
namespace {

using platform::Button;

// Words of the English texts that no German one uses.
const QRegularExpression kEnglish(
    "\\b(the|of|image|images|edit|edited|click|add|adds|remove|next|previous|blank|current|"
    "start|with|colours?|cancel|closes|kept|it|is|file|size|depth|has|so|programs)\\b",
    QRegularExpression::CaseInsensitiveOption);

// Collects the texts a widget has under its own properties. Button captions and group box titles
// belong to subclasses; qobject_cast gives null for other widgets, which skips them.
void addTexts(const QWidget& widget, QStringList& texts) {
    texts << widget.accessibleName() << widget.accessibleDescription() << widget.toolTip()
          << widget.statusTip() << widget.windowTitle();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts << button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        texts << box->title();
}

// findChildren searches the whole tree below the root but leaves out the root itself, so that one
// is added first.
QStringList textsOf(const QWidget& root) {
    QStringList texts;
    addTexts(root, texts);
    for (const QWidget* child : root.findChildren<QWidget*>()) addTexts(*child, texts);
    return texts;
}

// As std::string, so that a failure prints the texts.
std::vector<std::string> englishIn(const QStringList& texts) {
    // The pattern matches whole words in any case: "Add image" is kept, "Bild 3 von 3" is not.
    // Empty texts never match, so widgets without a tool tip do no harm.
    std::vector<std::string> english;
    for (const QString& text : texts)
        if (text.contains(kEnglish))
            english.push_back(text.toStdString());
    return english;
}

// The translations are a member, so they exist before the test body starts the frame and last
// until the test is over. Texts made while the window is built are therefore German already.
class GermanFamilyTest : public FamilyWindowTest {
  protected:
    const ui::ProgramTranslations translations{QLocale("de_DE")};
};

TEST_F(GermanFamilyTest, TheStripTheImageMenuAndTheAddImageDialogShowNoEnglish) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    ASSERT_EQ(strip(doc)->cellCount(), 3u);
    // From here on this list hides the fixture's strip() function, so the cells are counted before
    // it.
    const QStringList strip = textsOf(*doc->imageStrip());
    EXPECT_EQ(englishIn(strip), std::vector<std::string>());
    EXPECT_TRUE(strip.contains("Bild 3 von 3, 48x48 mit 256 Farben"));

    QStringList menu;
    QMenu* images = frame->menus().imageMenu();
    menu << images->title() << images->menuAction()->statusTip();
    for (QAction* action : images->actions()) menu << action->text() << action->statusTip();
    EXPECT_EQ(englishIn(menu), std::vector<std::string>());
    EXPECT_EQ(images->title(), "B&ild");

    QStringList dialog;
    // The answer is set before the command runs, because the form is answered while the command is
    // under way. Its texts are gathered while the dialog exists, and Rejected leaves without
    // adding an image.
    ui.answerForm([&dialog](QDialog& form) {
        dialog = textsOf(form);
        return int(QDialog::Rejected);
    });
    run(ui::CommandId::AddImage);
    EXPECT_EQ(englishIn(dialog), std::vector<std::string>());
    EXPECT_TRUE(dialog.contains("Bild hinzufügen"));
}

TEST_F(GermanFamilyTest, AsksAndFindsInGerman) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    // No declines the removal; the test is after the wording of the question.
    ui.answerMessage(Button::No);
    run(ui::CommandId::RemoveImage);
    EXPECT_EQ(ui.lastQuestion().text, "Bild 1 von 3, 32x32 mit 16 Farben aus three.ico entfernen?");

    run(ui::CommandId::Check);
    QStringList findings;
    // A negative image index marks a finding that belongs to no single image, so its text need not
    // begin with "Bild".
    for (const document::Finding& finding : doc->sideWindows().checkReport()->report().findings)
        if (finding.image >= 0)
            findings << QString::fromStdString(finding.text);
    // With no findings the loop below would check nothing and still pass.
    ASSERT_FALSE(findings.isEmpty());
    for (const QString& finding : findings)
        EXPECT_TRUE(finding.startsWith("Bild ")) << finding.toStdString();
}

}  // namespace
}  // namespace kelvo::testing
