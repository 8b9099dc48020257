#include "app/cli/check_command.h"
#include "app/cli/export_theme_command.h"
#include "app/cli/make_command.h"
#include "app/cli/program_mode.h"

namespace kelvo::app {

// A new mode is one function making its ProgramMode, listed here.
const std::vector<ProgramMode>& programModes() {
    static const std::vector<ProgramMode> modes = {checkMode(), exportThemeMode(), makeIconMode(),
                                                   makeCursorMode()};
    return modes;
}

QString usageLine(const ProgramMode& mode) {
    return "Usage: KelvoEdit --" + mode.name + " " + mode.syntax;
}

}  // namespace kelvo::app
