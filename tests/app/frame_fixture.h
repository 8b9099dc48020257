#pragma once

#include <gtest/gtest.h>

#include <QToolButton>
#include <filesystem>
#include <memory>

#include "app/commands.h"
#include "app/document_windows.h"
#include "app/frame_menus.h"
#include "app/main_form.h"
#include "app/status_panels.h"
#include "document/ui/child_form.h"
#include "faulty_file_system.h"
#include "platform/file_system.h"
#include "platform/qt/qt_settings_store.h"
#include "scripted_form_runner.h"
#include "scripted_user_interface.h"

namespace kelvo::testing {

// A frame started in a fresh start-up directory holding the data files, with every question
// to the user answered from a script.
class FrameTest : public ::testing::Test {
  protected:
    FrameTest();
    ~FrameTest() override;

    void start(const std::vector<std::string>& commandLine = {});
    // File New through the New dialog and the save dialog, then the message boxes that
    // follow answered in order.
    ui::TChildForm* newDocument(int kind, int detail, const std::string& name,
                                std::initializer_list<platform::Button> answers = {});
    // File Open through the open dialog, then the message boxes that follow.
    ui::TChildForm* openDocument(const std::string& name,
                                 std::initializer_list<platform::Button> answers = {});
    // Marks a document changed, as a press on its view does.
    void touch(ui::TChildForm* window);

    std::string home(const std::string& name = {}) const;
    std::filesystem::path homePath() const { return home_; }
    QToolButton* button(const char* name) const;
    QWidget* widget(const char* name) const;
    ui::TChildForm* active() const { return frame->documents().active(); }
    int documentCount() const { return frame->documents().count(); }
    // Lets deferred deletions and queued events run.
    static void settle();

    std::filesystem::path home_;
    std::filesystem::path previousDirectory_;
    platform::PosixFileSystem disk;
    // Passes everything to the disk until a test makes an operation fail.
    platform::FaultyFileSystem files{disk};
    platform::ScriptedUserInterface ui;
    platform::ScriptedFormRunner forms{ui};
    // The user's settings, in a file of the start-up directory.
    std::unique_ptr<platform::QtSettingsStore> settings;
    std::unique_ptr<ui::TMainForm> frame;
};

}  // namespace kelvo::testing
