/*
 * Runs the theme dialog for two menu commands, each with a new ThemeDialog that lives for that
 * call only. Importing first asks for a folder and fills the dialog from it; both commands then go
 * through run, which shows the dialog and afterwards its export report.
 */
#include "document/ui/theme_commands.h"

#include <QCoreApplication>
#include <utility>

namespace kelvo::ui {

ThemeCommands::ThemeCommands(platform::UserInterface& ui, platform::FileSystem& files,
                             platform::FormRunner& forms, QWidget* parent, std::string home,
                             OpenCursors openCursors)
    : ui_(ui),
      files_(files),
      forms_(forms),
      parent_(parent),
      home_(std::move(home)),
      openCursors_(std::move(openCursors)) {}

void ThemeCommands::exportTheme() {
    ThemeDialog dialog(ui_, files_, home_, parent_, openCursors_);
    run(dialog);
}

void ThemeCommands::importScheme() {
    const std::optional<std::string> folder = ui_.chooseFolder(
        {QCoreApplication::translate("ThemeCommands", "Import Windows Scheme").toStdString(), "",
         home_});
    if (!folder)
        return;
    ThemeDialog dialog(ui_, files_, home_, parent_, openCursors_);
    // The dialog is shown only if the scheme could be taken in.
    if (dialog.importScheme(*folder))
        run(dialog);
}

// No message appears if the dialog is cancelled, or accepted with an empty report.
void ThemeCommands::run(ThemeDialog& dialog) {
    if (forms_.exec(dialog) != QDialog::Accepted || dialog.exportReport().empty())
        return;
    ui_.message(platform::MessageKind::Information, dialog.exportReport(),
                unsigned(platform::Button::Ok));
}

}  // namespace kelvo::ui
