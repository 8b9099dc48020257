#pragma once

#include <QCommandLineParser>
#include <QString>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/program_mode.h"
#include "platform/file_system.h"

namespace kelvo::app {

// What the program is asked to do, read from its arguments before any application object
// exists: edit files (the default), show help or the version, run a mode, or refuse.
struct CommandLine {
    enum class Action { Edit, Help, Version, RunMode, Refuse };
    Action action = Action::Edit;
    const ProgramMode* mode = nullptr;
    // The files to open or the mode's arguments, in order, as the bytes typed.
    std::vector<std::string> arguments;
    // For the editor's application object: the program's name and Qt's own options
    // (-style, -platform, -session...) as given.
    std::vector<std::string> qtArguments;
    QString refusal;  // what is wrong, for Refuse
    std::unique_ptr<QCommandLineParser> parser;

    // The editor's program runs it: the windows, or a mode that reads pictures.
    bool needsEditorProgram() const {
        return action == Action::Edit || (action == Action::RunMode && mode->drawsPictures);
    }
};

// `arguments` is the whole command line, the program's name first.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// Help, the version, a mode or a refusal, written to `out` or `err`; returns the exit status.
// `pictures` is the decoder for the modes that draw pictures, where the program has one.
int runWithoutWindow(const CommandLine& line, platform::FileSystem& files, std::ostream& out,
                     std::ostream& err, platform::PictureDecoder* pictures = nullptr);

}  // namespace kelvo::app
