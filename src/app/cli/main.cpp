#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/cli/own_files.h"

namespace {

// Files alone, or nothing, ask for the windows; an argument that begins with '-' may be an
// option, which only the command line's own reading can tell.
bool onlyFiles(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-')
            return false;
    return true;
}

int startEditor(char** argv) {
    char path[4096];
    if (!kelvo::app::findOwnFile(KELVO_EDITOR_NAME, KELVO_EDITOR_FROM_BIN, X_OK, path,
                                 sizeof path)) {
        std::fprintf(stderr, "KelvoEdit: cannot start the editor %s: it is not installed\n",
                     KELVO_EDITOR_NAME);
        return 127;
    }
    ::execv(path, argv);
    std::fprintf(stderr, "KelvoEdit: cannot start the editor %s: %s\n", KELVO_EDITOR_NAME,
                 std::strerror(errno));
    return 127;
}

int readCommandLine(int argc, char** argv) {
    char path[4096];
    if (!kelvo::app::findOwnFile(KELVO_COMMAND_LINE, KELVO_COMMAND_LINE_FROM_BIN, R_OK, path,
                                 sizeof path)) {
        std::fprintf(stderr, "KelvoEdit: cannot read its command line: %s is not installed\n",
                     KELVO_COMMAND_LINE);
        return 127;
    }
    void* library = ::dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    void* entry = library != nullptr ? ::dlsym(library, "kelvo_command_line_main") : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "KelvoEdit: cannot read its command line: %s\n", ::dlerror());
        return 127;
    }
    return reinterpret_cast<int (*)(int, char**)>(entry)(argc, argv);
}

}  // namespace

// The program's entry. A command line of files, or none, starts the editor's own program at
// once, with nothing loaded but the C library, so the windows start as soon as a program of
// their own would. One with an option loads the command line's library (Qt's core alone),
// which runs help, the version and the modes without a window, so that a check of a
// thousand files never loads the window system's libraries.
int main(int argc, char** argv) {
    return onlyFiles(argc, argv) ? startEditor(argv) : readCommandLine(argc, argv);
}
