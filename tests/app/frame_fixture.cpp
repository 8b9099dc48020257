/*
 * Runs the main window inside a fresh temporary directory, which is also the current directory
 * until the fixture ends. Dialogs and message boxes are scripted, so the document helpers queue
 * their answers first and then trigger the same command the menu does. Letting events settle
 * afterwards means a test sees the finished state.
 */
#include "frame_fixture.h"

#include <QApplication>
#include <QDialog>
#include <cstdlib>

#include "document/ui/new_form.h"

namespace kelvo::testing {

namespace fs = std::filesystem;

FrameTest::FrameTest() : previousDirectory_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "kelvo-frame-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer.
    home_ = mkdtemp(pattern.data());
    for (const char* name : {"defpal.dat", "fileform.dat"})
        fs::copy_file(fs::path(KELVO_RUN_DIR) / name, home_ / name);
    fs::current_path(home_);
    settings = std::make_unique<platform::QtSettingsStore>(
        QString::fromStdString((home_ / "settings.ini").string()));
}

FrameTest::~FrameTest() {
    // The frame uses the settings and the scripted dialogs, so it goes first, and settling runs
    // the deletions it queued while its directory still exists.
    if (frame) {
        frame->hide();
        frame.reset();
    }
    settle();
    fs::current_path(previousDirectory_);
    fs::remove_all(home_);
}

void FrameTest::start(const std::vector<std::string>& commandLine) {
    frame = std::make_unique<ui::TMainForm>(ui::Platform{ui, files, forms, *settings}, commandLine);
    frame->show();
    settle();
}

ui::TChildForm* FrameTest::newDocument(int kind, int detail, const std::string& name,
                                       std::initializer_list<platform::Button> answers) {
    ui.answerForm([kind, detail](QDialog& dialog) {
        auto& form = static_cast<ui::TNewForm&>(dialog);
        form.setKind(kind);
        form.setDetail(detail);
        return int(QDialog::Accepted);
    });
    ui.answerSave(name);
    for (platform::Button answer : answers) ui.answerMessage(answer);
    frame->commands().action(ui::CommandId::New)->trigger();
    settle();
    return active();
}

ui::TChildForm* FrameTest::openDocument(const std::string& name,
                                        std::initializer_list<platform::Button> answers) {
    ui.answerOpen(name);
    for (platform::Button answer : answers) ui.answerMessage(answer);
    frame->commands().action(ui::CommandId::Open)->trigger();
    settle();
    return active();
}

void FrameTest::touch(ui::TChildForm* window) {
    // The named scope lasts to the end of the function, so the change is marked inside it; an
    // unnamed temporary would end at once.
    const auto reported = window->session().changes().scope();
    window->session().steps().markChanged();
}

std::string FrameTest::home(const std::string& name) const {
    return name.empty() ? home_.string() : (home_ / name).string();
}

QToolButton* FrameTest::button(const char* name) const {
    return frame->findChild<QToolButton*>(name);
}

QWidget* FrameTest::widget(const char* name) const {
    return frame->findChild<QWidget*>(name);
}

void FrameTest::settle() {
    // Handling one event can post others or request a deletion, hence several rounds. Deferred
    // deletions are sent explicitly because processEvents alone can leave them queued.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace kelvo::testing
