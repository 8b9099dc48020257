#include <QApplication>
#include <QScreen>
#include <iostream>

#include "app/check_command.h"
#include "app/export_theme_command.h"
#include "app/guarded_application.h"
#include "app/main_form.h"
#include "app/program_identity.h"
#include "app/program_style.h"
#include "platform/file_system.h"
#include "platform/qt/form_runner.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_user_interface.h"

int main(int argc, char** argv) {
    kelvo::platform::PosixFileSystem files;
    // A check and a theme's export need no display, so they run before Qt starts.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto status = kelvo::app::runCheckCommand(arguments, files, std::cout, std::cerr))
        return *status;
    if (const auto status =
            kelvo::app::runExportThemeCommand(arguments, files, std::cout, std::cerr))
        return *status;

    kelvo::ui::GuardedApplication application(argc, argv);
    kelvo::ui::nameTheProgram();
    kelvo::ui::useProgramStyle();

    kelvo::platform::QtUserInterface ui;
    application.reportErrorsTo(&ui);
    kelvo::platform::QtFormRunner forms;
    kelvo::platform::QtSettingsStore settings;
    QStringList parameters = QApplication::arguments();
    parameters.removeFirst();

    kelvo::ui::TMainForm frame({ui, files, forms, settings}, parameters);
    ui.setDialogParent(&frame);
    // Without a window manager nothing maximises the frame, so it starts at the screen's size.
    frame.resize(QApplication::primaryScreen()->availableSize());
    frame.showMaximized();
    return QApplication::exec();
}
