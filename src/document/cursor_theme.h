#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/cursor_image.h"
#include "document/cursor_roles.h"
#include "platform/file_system.h"

namespace kelvo::document {

// One cursor of a theme: its role, its images for the X cursor theme and its .cur file as
// the Windows scheme holds it, if it has one.
struct ThemeCursor {
    CursorRole role = CursorRole::Arrow;
    std::vector<CursorImage> images;
    std::vector<std::uint8_t> curFile;
    std::string source;  // the file it came from, for messages
};

struct CursorTheme {
    std::string name;
    std::vector<ThemeCursor> cursors;  // at most one a role
};

// Where an export put the two forms of a theme.
struct ExportedTheme {
    std::string xcursorTheme;   // FOLDER/NAME: index.theme and cursors/
    std::string windowsScheme;  // FOLDER/NAME-windows: install.inf and the .cur files
    // An older export replaced by this one that could not be removed wholly.
    std::vector<std::string> leftBehind;
    // The sources of the cursors without a .cur file, which the Windows scheme leaves out.
    std::vector<std::string> notInScheme;
};

// Why a theme cannot be exported, as a message for the user: a bad name, no cursors, two
// cursors for one role, a folder that is missing or already holds something else.
std::string themeRefusal(const CursorTheme& theme);

// Writes the theme into `folder`, which must exist: the X cursor theme (each role's file
// under its X name, its other names as symbolic links) and the Windows scheme. Each form is
// written into a staged folder and renamed into place; an earlier export of the same name
// is replaced, anything else of that name is left alone and refused. Throws DocumentError
// with the refusal, or with the file error and what, if anything, was left behind.
ExportedTheme exportCursorTheme(platform::FileSystem& files, const std::string& folder,
                                const CursorTheme& theme);

// What an export of `name` into `folder` would find where it writes: nothing, an earlier
// export, which it replaces, or something else, which it refuses to touch.
enum class ExportPlace { Free, EarlierExport, Taken };
ExportPlace exportPlace(platform::FileSystem& files, const std::string& folder,
                        const std::string& name);

// The folder names an export of `name` into `folder` writes.
std::string xcursorThemeFolder(const std::string& folder, const std::string& name);
std::string windowsSchemeFolder(const std::string& folder, const std::string& name);

}  // namespace kelvo::document
