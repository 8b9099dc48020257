/*
 * Checks what the main frame shows and allows once it has started without a document: tools,
 * menus, status panels, hints, hidden forms, and the message given when no temporary folder can be
 * made. Each test calls start() and then finds widgets through the frame by object name. Answers
 * to dialogs and messages are queued on ui before the step that asks for them, because the
 * question is asked and answered inside that step. Two small helpers carry state of their own: one
 * counts the events a widget receives, the other changes an environment variable for the length of
 * a scope.
 */
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/about_box.h"
#include "canvas/ui/text_input_form.h"
#include "document/ui/new_form.h"
#include "frame_fixture.h"

namespace kelvo::testing {
namespace {

using StartupTest = FrameTest;

QStringList menuTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* action : bar->actions()) titles << action->text();
    return titles;
}

TEST_F(StartupTest, StartsWithThePencilWhiteBackgroundAndNothingToActOn) {
    start();
    EXPECT_EQ(frame->windowTitle(), "Kelvo Editor (Incomplete version)");
    const canvas::EditorState& editor = frame->editor();
    EXPECT_EQ(editor.tool, canvas::ToolId::Pencil);
    EXPECT_EQ(editor.backColor, raster::kWhite);
    EXPECT_FALSE(editor.textActive);

    // The checked button has to agree with editor.tool, so B3 goes with ToolId::Pencil here.
    EXPECT_TRUE(button("B3")->isChecked());
    EXPECT_FALSE(button("B4")->isEnabled());
    EXPECT_TRUE(button("B6")->isEnabled());
    for (const char* name : {"BSave", "BCopy", "BPaste"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    for (const char* name : {"BNew", "BOpen"}) EXPECT_TRUE(button(name)->isEnabled()) << name;
    for (const char* name : {"Preview", "BackColorPanel", "ScrollBox1"})
        EXPECT_FALSE(widget(name)->isVisible()) << name;
    for (const char* name : {"FColorPanel", "BColorPanel"}) EXPECT_TRUE(widget(name)->isVisible());
    EXPECT_EQ(frame->findChild<QComboBox*>("BackColorCombo")->currentIndex(), 6);

    EXPECT_EQ(menuTitles(frame->menuBar()), QStringList({"&File", "&Window", "&Help"}));
    // actions()[1] is the Window menu, as the titles just compared show. A separator is an action
    // too and is enabled by default, so without the skip it would fail the check.
    for (QAction* item : frame->findChild<QMenuBar*>()->actions()[1]->menu()->actions()) {
        if (item->isSeparator())
            continue;
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    }
}

TEST_F(StartupTest, TheFormsOfTheRunExistHidden) {
    start();
    EXPECT_EQ(frame->newForm().windowTitle(), "New Icon or Cursor");
    EXPECT_EQ(frame->aboutBox().windowTitle(), "About Kelvo Editor");
    EXPECT_EQ(frame->textInputForm().windowTitle(), "Text input");
    EXPECT_FALSE(frame->newForm().isVisible());
    EXPECT_FALSE(frame->aboutBox().isVisible());
    EXPECT_FALSE(frame->textInputForm().isVisible());
    EXPECT_EQ(frame->newForm().kind(), 0);
    EXPECT_EQ(frame->newForm().detail(), 2);
}

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
  public:
    // Qt drops an event filter when the filter object is destroyed, so a counter can be a local
    // variable that goes before the widget it watches.
    EventCounter(QWidget* watched, QEvent::Type type) : type_(type) {
        watched->installEventFilter(this);
    }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison counts as 1 on a match and 0 otherwise.
        count += event->type() == type_;
        // False passes the event on, so the widget still paints and lays itself out while it is
        // watched.
        return false;
    }

  private:
    QEvent::Type type_;
};

TEST_F(StartupTest, StatusPanelsKeepTheirWidthsWhateverTheyShow) {
    start();
    // Panels 0 to 2 have a least width; panel 3 has no entry, so the checks below that concern
    // widths are guarded by i < 3.
    const int setWidths[] = {80, 80, 90};
    // One row for each panel, mixing short and long texts: a panel that sized itself to its text
    // would move when "X = 9 Y = 9" gives way to "[X = -47 Y = -47]".
    const QStringList texts[] = {
        {"32x32 (16c)", "48x48 (256c)"},
        {"X = 9 Y = 9", "X = 10 Y = 10", "X = 47 Y = 47", "[X = -47 Y = -47]"},
        {"", "Hot spot (0, 0)", "Hot spot (47, 47)"},
        {"Draw straight line.", "From (3, 4) to (47, 47)", ""}};
    // Made after start(), so layout requests handled during the start are not counted.
    const EventCounter relayouts(frame->statusBar(), QEvent::LayoutRequest);
    for (int i = 0; i < 4; ++i) {
        auto* panel = frame->findChild<QFrame*>(QString("StatusPanel%1").arg(i));
        ASSERT_NE(panel, nullptr);
        const QRect place = panel->geometry();
        if (i < 3) {
            EXPECT_GE(place.width(), setWidths[i]) << i;
        }
        for (const QString& text : texts[i]) {
            frame->statusPanels().setStatusPanel(ui::StatusPanel(i), text.toStdString());
            // Qt posts layout requests instead of acting on them at once, so the geometry is
            // compared only after settle().
            settle();
            EXPECT_EQ(panel->geometry(), place) << text.toStdString();
            if (i < 3) {
                // contentsRect() leaves out the panel's border, so this is the room the text
                // really has.
                EXPECT_LE(panel->fontMetrics().horizontalAdvance(text),
                          panel->contentsRect().width())
                    << text.toStdString();
            }
        }
    }
    EXPECT_EQ(relayouts.count, 0);
}

TEST_F(StartupTest, AStatusPanelRepaintsOnlyWhenItsTextChanges) {
    start();
    auto* cell = frame->findChild<QFrame*>("StatusPanel1");
    // The first text is set and settled before the counter exists, so its own repaint is not
    // counted.
    frame->statusPanels().setStatusPanel(ui::StatusPanel::Cell, "X = 1 Y = 1");
    settle();
    const EventCounter paints(cell, QEvent::Paint);
    frame->statusPanels().setStatusPanel(ui::StatusPanel::Cell, "X = 1 Y = 1");
    settle();
    EXPECT_EQ(paints.count, 0);
    // Qt merges the repaint requests made before events are handled, so one changed text gives one
    // paint event.
    frame->statusPanels().setStatusPanel(ui::StatusPanel::Cell, "X = 2 Y = 1");
    settle();
    EXPECT_EQ(paints.count, 1);
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Cell), "X = 2 Y = 1");
}

TEST_F(StartupTest, HintsSplitIntoTooltipAndStatusText) {
    start();
    QToolButton* bNew = button("BNew");
    EXPECT_EQ(bNew->toolTip(), "New");
    // The points are the local, scene and global positions. sendEvent() delivers at once, so the
    // hint can be read on the next line without settle().
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(bNew, &enter);
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Hint), "New icon or cursor");
    EXPECT_EQ(button("B2")->toolTip(), "Line (L)");
    QMenu* file = frame->menuBar()->actions()[0]->menu();
    // What a highlighted menu item shows, sent the way the menu bar sends it.
    file->actions()[1]->showStatusText(frame->menuBar());
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Hint), "Open an existing file");
    EXPECT_EQ(widget("BackColorPanel")->toolTip(), "");
    EXPECT_EQ(widget("BackColorPanel")->statusTip(),
              "Click here to use background color for paint.");
}

TEST_F(StartupTest, TheAboutBoxShowsItsTexts) {
    start();
    // Queued before trigger(), because the box opens during that call; the callback checks the
    // open box and its return value is the result the box closes with.
    ui.answerForm([](QDialog& box) {
        EXPECT_EQ(box.findChild<QLabel*>("Label1")->text(), "Kelvo Editor");
        EXPECT_EQ(box.findChild<QLabel*>("Label2")->text(), "0.3");
        EXPECT_EQ(box.findChild<QLabel*>("Label5")->text(), "Incomplete version");
        EXPECT_FALSE(box.findChild<QLabel*>("Image2")->pixmap().isNull());
        return int(QDialog::Accepted);
    });
    QAction* about = frame->menuBar()->actions()[2]->menu()->actions()[0];
    EXPECT_EQ(about->text(), "&About");
    about->trigger();
    EXPECT_EQ(ui.lastQuestion().title, "About Kelvo Editor");
}

TEST_F(StartupTest, ToolButtonsWithoutADocumentOnlyChangeTheTool) {
    start();
    button("B2")->click();
    EXPECT_EQ(frame->editor().tool, canvas::ToolId::Line);
    EXPECT_TRUE(button("B2")->isChecked());
    EXPECT_FALSE(button("B3")->isChecked());
    // Clicking the tool already in use must not uncheck it, or the editor would have a tool with
    // no button showing it.
    button("B2")->click();
    EXPECT_TRUE(button("B2")->isChecked());
    EXPECT_EQ(documentCount(), 0);
}

// Sets a variable of the process until it goes out of scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // The old value is copied, since the pointer getenv() returns may not survive the setenv()
        // that follows. An empty old value is kept as an empty string, distinct from no value, so
        // the destructor knows whether to set or unset.
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps after someone else had changed it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Only the pointer is kept, so the name has to outlive the object; the string literals used
    // below do.
    const char* name_;
    std::optional<std::string> old_;
};

// The start folder is no run folder, and no private folder can be made anywhere: the frame
// still starts, says why, and refuses New with a message.
TEST_F(StartupTest, WithoutAFolderForTheTemporaryFilesTheFrameStartsAndSaysSo) {
    // This and the three variables have to be in place before start(), since the warning is given
    // during the start.
    std::filesystem::remove(home("fileform.dat"));
    // The path names a regular file, so no folder can be made beneath it, whatever rights the user
    // running the test has.
    const std::string blocked = home("a file");
    std::ofstream(blocked) << "x";
    const ScopedVariable runtime("XDG_RUNTIME_DIR", blocked);
    const ScopedVariable cache("XDG_CACHE_HOME", blocked);
    const ScopedVariable tmp("TMPDIR", blocked);
    // Answers the warning that start() brings up.
    ui.answerMessage(platform::Button::Ok);
    start();
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.lastQuestion().kind, platform::MessageKind::Warning);
    EXPECT_TRUE(ui.lastQuestion().text.starts_with(
        "The editor cannot make a private folder for its temporary files in " + blocked))
        << ui.lastQuestion().text;
    EXPECT_TRUE(frame->isVisible());

    newDocument(0, 1, home("p.ico"), {platform::Button::Ok});
    EXPECT_EQ(ui.lastQuestion().kind, platform::MessageKind::Error);
    EXPECT_TRUE(ui.lastQuestion().text.starts_with("There is no private folder for the temporary"))
        << ui.lastQuestion().text;
    settle();
    // Refusing New must leave no half-made document behind.
    EXPECT_EQ(documentCount(), 0);
}

}  // namespace
}  // namespace kelvo::testing
