#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/qt/form_runner.h"
#include "platform/user_interface.h"

namespace kelvo::ui {

class DocumentWindows;
class TNewForm;

// File New, File Open and the files named on the command line.
class FileCommands {
  public:
    FileCommands(DocumentWindows& windows, platform::UserInterface& ui, platform::FileSystem& files,
                 platform::FormRunner& forms, TNewForm& newForm)
        : windows_(windows), ui_(ui), files_(files), forms_(forms), newForm_(newForm) {}

    void FileNewItemClick();
    void FileOpenItemClick();
    // Opens every existing file in order; bare names are taken from the current directory.
    void openCommandLine(const QStringList& parameters);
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
};

}  // namespace kelvo::ui
