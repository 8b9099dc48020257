#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/picture.h"

namespace kelvo::app {

// What a mode gets to run: the options as parsed, its other arguments as the bytes typed,
// the disk and where to write.
struct ModeRun {
    const QCommandLineParser& options;
    const std::vector<std::string>& arguments;
    platform::FileSystem& files;
    std::ostream& out;
    std::ostream& err;
    // Null in KelvoEdit itself, which leaves the modes that read pictures to the editor's
    // program (drawsPictures below).
    platform::PictureDecoder* pictures = nullptr;
};

// A job the program does without a window, chosen by one option such as "--check". It runs
// before any application object exists, so it works without a display.
struct ProgramMode {
    QString name;         // the option that chooses it, without its dashes
    QString description;  // its line in --help
    QString syntax;       // what follows the option in its usage line: "[--json] FILE..."
    int leastArguments;   // how many arguments besides options it needs at least
    // Options that only this mode takes; given without it they are refused.
    QList<QCommandLineOption> options;
    std::function<int(const ModeRun&)> run;  // returns the exit status
    // Pictures are read with Qt Gui, which only the editor's program links: KelvoEdit hands
    // such a mode over to it, so that the other modes start on Qt's core alone.
    bool drawsPictures = false;
};

// Every mode of the program (program_modes.cpp holds the list).
const std::vector<ProgramMode>& programModes();

// "Usage: KelvoEdit --check [--json] FILE..."
QString usageLine(const ProgramMode& mode);

// The exit status of a command line that cannot be run, as for a file that cannot be read.
inline constexpr int kUsageError = 2;

}  // namespace kelvo::app
