/*
 * Checks what assistive technology gets from the running program by asking Qt's accessible
 * interfaces, not the widgets. One group walks the tree under a window and collects a line of text
 * for each control without a name or description; comparing that list with an empty one makes a
 * failure print the controls at fault. The others compare names, values and roles with fixed
 * texts, before and after the document or a control changes. Windows have to be shown and settled
 * before they are walked, since invisible nodes are skipped with all they hold.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/bottom_strip.h"
#include "app/tool_bar.h"
#include "canvas/ui/text_input_form.h"
#include "canvas/ui/try_cursor_window.h"
#include "canvas/ui/view_widget.h"
#include "document/ui/add_image_form.h"
#include "document/ui/check_report_window.h"
#include "document/ui/new_form.h"
#include "document/ui/picture_form.h"
#include "document/ui/theme_dialog.h"
#include "frame_fixture.h"
#include "raster/colour.h"

namespace kelvo::testing {
namespace {

// Roles that only hold other nodes; everything else is read out or used.
bool holdsOthers(QAccessible::Role role) {
    // A role missing from this set counts as a control, so a widget with an unexpected role is
    // checked rather than passed over.
    static const std::set<QAccessible::Role> kHolders{
        QAccessible::Client,  QAccessible::Pane,      QAccessible::LayeredPane,
        QAccessible::Border,  QAccessible::Grouping,  QAccessible::PopupMenu,
        QAccessible::MenuBar, QAccessible::Separator, QAccessible::Window,
        QAccessible::Dialog,  QAccessible::StatusBar, QAccessible::ToolBar,
    };
    return kHolders.contains(role);
}

// An interface need not have a QObject behind it, as with the items of a list; such a node is
// given as "item" with an empty object name.
std::string describe(QAccessibleInterface* node) {
    QObject* object = node->object();
    return std::string(object ? object->metaObject()->className() : "item") + " \"" +
           (object ? object->objectName().toStdString() : std::string()) + "\" role " +
           std::to_string(int(node->role()));
}

// The shown controls under `node` that assistive technology cannot name, and the widgets
// among them that it cannot describe.
void findNameless(QAccessibleInterface* node, std::vector<std::string>& faults) {
    // Returning here leaves out the children too, so a hidden panel reports nothing for what is in
    // it.
    if (!node || node->state().invisible)
        return;
    const bool widget = node->object() && node->object()->isWidgetType();
    if (!holdsOthers(node->role())) {
        if (node->text(QAccessible::Name).isEmpty())
            faults.push_back("no name: " + describe(node));
        // Static text is read out by its name alone, so it needs no description; neither do nodes
        // that are not widgets, such as list items.
        const bool readOnly = node->role() == QAccessible::StaticText;
        if (widget && !readOnly && node->text(QAccessible::Description).isEmpty())
            faults.push_back("no description: " + describe(node));
    }
    // Holders are exempt from the check themselves, but their children are still visited.
    for (int i = 0; i < node->childCount(); ++i) findNameless(node->child(i), faults);
}

// A window that does not exist gives no interface and so an empty list, the same as a window
// without faults.
std::vector<std::string> nameless(QWidget* window) {
    std::vector<std::string> faults;
    findNameless(QAccessible::queryAccessibleInterface(window), faults);
    return faults;
}

std::string nameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name).toStdString();
}

class AccessibilityTest : public FrameTest {
  protected:
    // The document is made after the frame has started, and the tests read names that depend on
    // it, such as the image's 48x48.
    void SetUp() override {
        start();
        doc = newDocument(1, 2, home("a.cur"));
    }
    ui::TChildForm* doc = nullptr;
};

TEST_F(AccessibilityTest, EveryControlOfTheFrameAndItsWindowsHasANameAndADescription) {
    EXPECT_EQ(nameless(frame.get()), std::vector<std::string>{});

    // Both commands open a side window of the document, which is then walked on its own, apart
    // from the frame.
    for (const ui::CommandId command : {ui::CommandId::TryCursor, ui::CommandId::Check})
        frame->commands().action(command)->trigger();
    settle();
    EXPECT_EQ(nameless(doc->sideWindows().tryCursor()), std::vector<std::string>{});
    EXPECT_EQ(nameless(doc->sideWindows().checkReport()), std::vector<std::string>{});

    ui::ThemeDialog theme(ui, files, home(), frame.get());
    document::PictureChoices choices(
        std::make_shared<platform::RasterPicture>(raster::RgbaImage(64, 64, 0xFF336699)),
        document::readDefaultPalettes(files, home()), "logo");
    ui::PictureForm picture(choices, raster::kWhite, "logo.png", frame.get());
    // Each form is shown only while it is walked: hidden, it would be skipped at its root and pass
    // with nothing checked. The trace names the form in a failure.
    for (QWidget* dialog : std::initializer_list<QWidget*>{
             &frame->newForm(), &frame->aboutBox(), &frame->textInputForm(), &theme, &picture}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        settle();
        EXPECT_EQ(nameless(dialog), std::vector<std::string>{});
        dialog->hide();
    }
}

// A second image brings the Add image form and the image strip, read like every other control.
TEST_F(AccessibilityTest, TheAddImageFormAndTheImageStripAreNamed) {
    // Starts with an entry of its own, so the comparison below fails if the command never brings
    // up the form and the callback does not run.
    std::vector<std::string> formFaults{"not shown"};
    ui.answerForm([&formFaults](QDialog& dialog) {
        dialog.show();
        settle();
        formFaults = nameless(&dialog);
        // Choosing a format and accepting lets the command go on and add the image, which the
        // count of two confirms before the frame is walked again.
        static_cast<ui::TAddImageForm&>(dialog).setDetail(0);
        return int(QDialog::Accepted);
    });
    frame->commands().action(ui::CommandId::AddImage)->trigger();
    settle();
    EXPECT_EQ(formFaults, std::vector<std::string>{});
    ASSERT_EQ(doc->document().images.size(), 2u);
    EXPECT_EQ(nameless(frame.get()), std::vector<std::string>{});
}

TEST_F(AccessibilityTest, ToolButtonsAreNamedByTheirTools) {
    const std::pair<const char*, const char*> kTools[] = {
        {"B0", "Select"}, {"B1", "Text"},         {"B2", "Line"},     {"B3", "Pencil"},
        {"B4", "Filler"}, {"B5", "Color picker"}, {"B6", "Hot spot"},
    };
    // The loop's own `button` hides the fixture's method of that name, hence `this->`.
    for (const auto& [button, name] : kTools) EXPECT_EQ(nameOf(this->button(button)), name);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button("B3"))->text(QAccessible::Description),
              "Paints the cells the pointer passes over. Key: P");
}

// Where the desktop reads a list by its item, the colour is what it reads.
TEST_F(AccessibilityTest, TheBackgroundListReadsOutColourNames) {
    auto* combo = frame->findChild<QComboBox*>("BackColorCombo");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo);
    EXPECT_EQ(list->text(QAccessible::Value), "White");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    EXPECT_EQ(items, QStringList(
                         {"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White", "Silver"}));
    // Choosing another item must reach both the list's value and the name of the swatch beside it.
    combo->setCurrentIndex(0);
    EXPECT_EQ(list->text(QAccessible::Value), "Red");
    EXPECT_EQ(nameOf(widget("BackColorPanel")), "Background swatch: Red");
}

// Names that follow the document change with its report: a paint taken, a pointer moved.
TEST_F(AccessibilityTest, NamesFollowThePaintsAndTheCellUnderThePointer) {
    EXPECT_EQ(nameOf(widget("FColorPanel")), "Left color: R=0, G=0, B=0");
    EXPECT_EQ(nameOf(widget("BColorPanel")), "Right color: transparent");
    EXPECT_EQ(nameOf(doc->viewWidget()), "Image 48x48");

    // The view shows 8 pixels per cell, so position (43, 57) lies 3 and 1 pixels inside cell (5,
    // 7): 43 / 8 = 5 and 57 / 8 = 7.
    QTest::mouseMove(doc->viewWidget(), {8 * 5 + 3, 8 * 7 + 1});
    EXPECT_EQ(nameOf(doc->viewWidget()), "Image 48x48, cell X = 5 Y = 7");
    EXPECT_EQ(nameOf(widget("StatusPanel1")), "Pointer: X = 5 Y = 7");

    // The cell is written in the colour bitmap and in the mask, where black stands for opaque, so
    // that the picker finds red there and not the transparent paint.
    doc->document().picToUse.setPixel({5, 7}, raster::rgb(255, 0, 0));
    doc->document().picMask.setPixel({5, 7}, raster::kBlack);
    frame->toolBar().tool(canvas::ToolId::ColourPicker)->click();
    // The right button takes the picked colour for the right paint, so it is the right panel's
    // name that changes.
    QTest::mouseClick(doc->viewWidget(), Qt::RightButton, {}, {8 * 5 + 3, 8 * 7 + 1});
    EXPECT_EQ(nameOf(widget("BColorPanel")), "Right color: R=255, G=0, B=0");
    EXPECT_EQ(nameOf(widget("StatusPanel2")), "Cursor: Hot spot (0, 0)");
}

// A desktop's reader listens from the start, before the widgets are named.
class ListenedToTest : public FrameTest {
  protected:
    void SetUp() override {
        // Must come before the frame is built, so that interfaces may already exist when the roles
        // are set, the case in which setAccessibleRole has to replace them.
        QAccessible::setActive(true);
        start();
        newDocument(1, 2, home("a.cur"));
    }
    // The flag belongs to the whole process and would otherwise stay on for the tests that follow.
    void TearDown() override { QAccessible::setActive(false); }
};

TEST_F(ListenedToTest, TheProgramsOwnWidgetsKeepTheirRoles) {
    const std::pair<const char*, QAccessible::Role> kRoles[] = {
        {"Panel1", QAccessible::ToolBar},          {"Image1", QAccessible::Canvas},
        {"Preview", QAccessible::Graphic},         {"PalImage", QAccessible::Graphic},
        {"StatusPanel1", QAccessible::StaticText}, {"Panel2", QAccessible::Pane},
    };
    for (const auto& [name, role] : kRoles) {
        QWidget* shown = widget(name);
        // Stops the test at a missing widget, since the next line uses the interface without a
        // check.
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(shown)->role(), role) << name;
    }
}

}  // namespace
}  // namespace kelvo::testing
