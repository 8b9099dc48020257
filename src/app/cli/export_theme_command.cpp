/*
 * Builds a cursor theme from files named on the command line and writes it out in two forms.
 * Control runs straight down from runExportTheme: the arguments become an ExportRequest, its files
 * become sources with a role each, the sources are read into one CursorTheme, and only then is the
 * export called, so a refused or unreadable cursor stops the command before it writes. Helpers
 * report trouble by throwing, and runExportTheme alone turns that into messages and an exit
 * status.
 */
#include "app/cli/export_theme_command.h"

#include <stdexcept>

#include "document/cursor_theme.h"
#include "document/document_io.h"
#include "document/theme_report.h"
#include "document/theme_sources.h"
#include "platform/file_error.h"

namespace kelvo::app {

namespace {

// Ends with "ROLE is one of:", so roleList() has to be printed directly after it.
constexpr const char* kUsage =
    "Usage: KelvoEdit --export-theme NAME DIR FILE...\n"
    "  Writes the X cursor theme DIR/NAME and the Windows scheme DIR/NAME-windows.\n"
    "  Each FILE is a .cur or X cursor file, ROLE=FILE, or a folder of them; the role\n"
    "  comes from the file's name unless given. ROLE is one of:\n";

// A refusal of the whole command, with its message.
class Refusal : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One indented line for all the keys: the first gets four spaces in front, the later ones a comma,
// as in "    a, b, c".
std::string roleList() {
    std::string keys;
    for (const document::CursorRoleInfo& info : document::cursorRoles())
        keys += std::string(keys.empty() ? "    " : ", ") + info.key;
    return keys + "\n";
}

// The fields stand in the order of the arguments, which the braces in exportRequest rely on. The
// files are still as typed, a ROLE= in front included.
struct ExportRequest {
    std::string name;
    std::string folder;
    std::vector<std::string> files;
};

// The mode's arguments: the name, the folder, then the files.
ExportRequest exportRequest(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3)
        throw Refusal(arguments.empty()       ? "no theme name"
                      : arguments.size() == 1 ? "no folder"
                                              : "no cursor files");
    return {arguments[0], arguments[1], {arguments.begin() + 2, arguments.end()}};
}

// ROLE=FILE where the part before "=" is a role; a file whose own name holds "=" and
// exists is taken as a file.
document::ThemeSource sourceOf(platform::FileSystem& files, const std::string& argument) {
    const std::size_t equals = argument.find('=');
    // The role stays empty when the name gives no guess; sourcesOf decides whether that matters.
    if (equals == std::string::npos || files.entryKind(argument))
        return {argument, document::guessRole(argument)};
    const std::string roleName = argument.substr(0, equals);
    const std::optional<document::CursorRole> role = document::roleNamed(roleName);
    if (!role)
        throw Refusal("unknown role \"" + roleName + "\" in " + argument + "; roles are:\n" +
                      roleList());
    // Only the first "=" divides, so ROLE=a=b.cur names the file a=b.cur.
    return {argument.substr(equals + 1), role};
}

std::vector<document::ThemeSource> sourcesOf(platform::FileSystem& files,
                                             const std::vector<std::string>& arguments,
                                             std::ostream& out) {
    std::vector<document::ThemeSource> sources;
    for (const std::string& argument : arguments) {
        const document::ThemeSource source = sourceOf(files, argument);
        // Links are followed first, so that a link to a folder is read as a folder.
        if (files.entryKind(files.resolveLinks(source.path)) != platform::EntryKind::Folder) {
            if (!source.role)
                throw Refusal("the name of " + source.path +
                              " does not tell its role; give it as ROLE=" + source.path);
            sources.push_back(source);
            continue;
        }
        const document::FolderSources found = document::cursorsInFolder(files, source.path);
        // Printed as each folder is read, so these lines appear even when a later argument is
        // refused.
        for (const std::string& skipped : found.skipped) out << "Skipped " << skipped << ".\n";
        sources.insert(sources.end(), found.sources.begin(), found.sources.end());
    }
    return sources;
}

// Reads the cursors in the order of the arguments. The role is taken without a test because
// sourcesOf has refused a single file that lacks one. A FileError becomes a Refusal to put the
// path in front of its message; a DocumentError passes through to runExportTheme as it is.
document::CursorTheme readTheme(platform::FileSystem& files, const ExportRequest& request,
                                std::ostream& out) {
    document::CursorTheme theme{request.name, {}};
    for (const document::ThemeSource& source : sourcesOf(files, request.files, out)) {
        try {
            theme.cursors.push_back(document::readThemeCursor(files, source.path, *source.role));
        } catch (const platform::FileError& e) {
            throw Refusal(source.path + ": " + e.what());
        }
    }
    return theme;
}

void reportExport(const document::ExportedTheme& exported, const document::CursorTheme& theme,
                  std::ostream& out) {
    for (const std::string& line : document::exportReport(exported, theme)) out << line << "\n";
}

// Only a Refusal is followed by the usage and the roles. Status 0 means that the theme was written
// and reported, whatever the report says.
int runExportTheme(const ModeRun& run) {
    try {
        const ExportRequest request = exportRequest(run.arguments);
        const document::CursorTheme theme = readTheme(run.files, request, run.out);
        reportExport(document::exportCursorTheme(run.files, request.folder, theme), theme, run.out);
        return 0;
    } catch (const Refusal& e) {
        run.err << "KelvoEdit: " << e.what() << "\n" << kUsage << roleList();
    } catch (const document::DocumentError& e) {
        run.err << "KelvoEdit: " << e.what() << "\n";
    } catch (const platform::FileError& e) {
        run.err << "KelvoEdit: " << e.what() << "\n";
    }
    return kUsageError;
}

}  // namespace

// The last field, drawsPictures, keeps its default of false: the mode never touches run.pictures,
// which may be null where it runs.
ProgramMode exportThemeMode() {
    // The name, the folder and the files are checked by the mode, which tells which is missing.
    return {"export-theme",
            "Writes the X cursor theme DIR/NAME and the Windows scheme DIR/NAME-windows from "
            "cursor files, each a .cur or X cursor file, ROLE=FILE, or a folder of them.",
            "NAME DIR FILE...",
            0,
            {},
            runExportTheme};
}

}  // namespace kelvo::app
