/*
 * Finds the path of the editor's executable, or gives an empty string when the search fails.
 */
#include "app/cli/editor_program.h"

#include <unistd.h>

#include "app/cli/own_files.h"

namespace kelvo::app {

std::string editorProgram() {
    char path[4096];
    if (!findOwnFile(KELVO_EDITOR_NAME, KELVO_EDITOR_FROM_BIN, X_OK, path, sizeof path))
        return {};
    return path;
}

}  // namespace kelvo::app
