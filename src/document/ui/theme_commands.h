#pragma once

#include <string>

#include "document/ui/theme_dialog.h"
#include "platform/file_system.h"
#include "platform/qt/form_runner.h"
#include "platform/user_interface.h"

class QWidget;

namespace kelvo::ui {

// File > "Export cursor theme..." and "Import Windows scheme...": the theme dialog, empty or
// filled from a scheme, and once it has exported, the box saying where the theme went and
// what its check found.
class ThemeCommands {
  public:
    // The dialog is modal to `parent`; `home` is the user's home folder; `openCursors` gives
    // the cursor documents open in the editor.
    ThemeCommands(platform::UserInterface& ui, platform::FileSystem& files,
                  platform::FormRunner& forms, QWidget* parent, std::string home,
                  OpenCursors openCursors);

    void exportTheme();
    void importScheme();

  private:
    void run(ThemeDialog& dialog);

    platform::UserInterface& ui_;
    platform::FileSystem& files_;
    platform::FormRunner& forms_;
    QWidget* parent_;
    std::string home_;
    OpenCursors openCursors_;
};

}  // namespace kelvo::ui
