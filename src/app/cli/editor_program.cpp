#include "app/cli/editor_program.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace kelvo::app {

std::string editorProgram() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    for (const fs::path& candidate :
         {self.parent_path() / KELVO_EDITOR_NAME, self.parent_path() / KELVO_EDITOR_FROM_BIN})
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.lexically_normal().string();
    return {};
}

}  // namespace kelvo::app
