#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "app/cli/command_line.h"
#include "app/cli/editor_program.h"
#include "platform/file_system.h"

// The command line's library, which KelvoEdit loads for a command line that gives an option:
// help, the version and the modes run here with Qt's core alone; the editor's own program
// takes this one's place for the windows and for the modes that draw pictures, so that a
// check of a thousand files does not first load the window system's libraries.
extern "C" __attribute__((visibility("default"))) int kelvo_command_line_main(int argc,
                                                                              char** argv) {
    kelvo::platform::PosixFileSystem files;
    const kelvo::app::CommandLine line = kelvo::app::readCommandLine({argv, argv + argc});
    if (!line.needsEditorProgram())
        return kelvo::app::runWithoutWindow(line, files, std::cout, std::cerr);
    const std::string editor = kelvo::app::editorProgram();
    if (!editor.empty())
        ::execv(editor.c_str(), argv);
    std::cerr << "KelvoEdit: cannot start the editor " << KELVO_EDITOR_NAME << ": "
              << (editor.empty() ? "it is not installed" : std::strerror(errno)) << "\n";
    return 127;
}
