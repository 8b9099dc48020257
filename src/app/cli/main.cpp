#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "app/cli/command_line.h"
#include "app/cli/editor_program.h"
#include "platform/file_system.h"

// The program's entry. Help, the version and the modes run here with Qt's core alone; the
// editor is a program of its own that takes this one's place, for the windows and for the
// modes that draw pictures, so that a check of a thousand files does not first load the
// window system's libraries.
int main(int argc, char** argv) {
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
