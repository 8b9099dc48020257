#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "document/recent_files.h"
#include "platform/file_system.h"
#include "platform/qt/form_runner.h"
#include "platform/settings_store.h"
#include "platform/user_interface.h"

namespace kelvo::ui {

class DocumentWindows;
class TNewForm;

// File New, File Open and the files named on the command line.
class FileCommands {
  public:
    FileCommands(DocumentWindows& windows, platform::UserInterface& ui, platform::FileSystem& files,
                 platform::FormRunner& forms, TNewForm& newForm, platform::SettingsStore& settings)
        : windows_(windows),
          ui_(ui),
          files_(files),
          forms_(forms),
          newForm_(newForm),
          recent_(settings) {}

    void newDocument();
    void openDocument();
    // Opens every existing file in order; bare names are taken from the current directory.
    void openCommandLine(const QStringList& parameters);
    // File > Open Recent: a file gone since is taken off the list, with a message.
    void openRecent(const std::string& name);
    document::RecentFiles& recent() { return recent_; }
    // The frame's save dialog, offering the name chosen the last time.
    std::optional<std::string> askSaveName(const std::string& title, const std::string& filter);

  private:
    // Shows "File already open." if it is; true if it is.
    bool refuseIfOpen(const std::string& name);

    DocumentWindows& windows_;
    platform::UserInterface& ui_;
    platform::FileSystem& files_;
    platform::FormRunner& forms_;
    TNewForm& newForm_;
    std::string lastSaveName_;
    document::RecentFiles recent_;
};

}  // namespace kelvo::ui
