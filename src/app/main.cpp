#include <QApplication>
#include <QScreen>
#include <iostream>

#include "app/cli/command_line.h"
#include "app/guarded_application.h"
#include "app/main_form.h"
#include "app/program_identity.h"
#include "app/program_style.h"
#include "app/program_translations.h"
#include "platform/file_system.h"
#include "platform/qt/form_runner.h"
#include "platform/qt/qt_picture_decoder.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_user_interface.h"

// The editor's program, which KelvoEdit starts in its place for the windows. Started by
// itself it reads the same command line: help, the version and the modes run before Qt's
// application object exists, so they need no display.
int main(int argc, char** argv) {
    kelvo::platform::PosixFileSystem files;
    const kelvo::app::CommandLine line = kelvo::app::readCommandLine({argv, argv + argc});
    if (line.action != kelvo::app::CommandLine::Action::Edit) {
        kelvo::platform::QtPictureDecoder pictures;
        return kelvo::app::runWithoutWindow(line, files, std::cout, std::cerr, &pictures);
    }

    // The application object sees only Qt's own options; the files are opened by their bytes.
    std::vector<std::string> qtArguments = line.qtArguments;
    std::vector<char*> qtArgv;
    qtArgv.reserve(qtArguments.size() + 1);
    for (std::string& argument : qtArguments) qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    // On X, repaints travel in the request rather than through shared memory: with shared
    // memory Qt asks the server to catch up before painting again where it last drew, which
    // the cell panel does at every move of the mouse over the view.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    kelvo::ui::GuardedApplication application(qtArgc, qtArgv.data());
    kelvo::ui::nameTheProgram();
    kelvo::ui::useProgramStyle();
    const kelvo::ui::ProgramTranslations translations(QLocale::system());

    kelvo::platform::QtUserInterface ui;
    application.reportErrorsTo(&ui);
    kelvo::platform::QtFormRunner forms;
    kelvo::platform::QtSettingsStore settings(kelvo::platform::userSettingsFile(),
                                              kelvo::platform::olderUserSettingsFile());

    kelvo::ui::TMainForm frame({ui, files, forms, settings}, line.arguments);
    ui.setDialogParent(&frame);
    // Without a window manager nothing maximises the frame, so it starts at the screen's size.
    frame.resize(QApplication::primaryScreen()->availableSize());
    frame.showMaximized();
    return QApplication::exec();
}
