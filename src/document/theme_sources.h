#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/cursor_roles.h"
#include "document/cursor_theme.h"
#include "document/document.h"
#include "platform/file_system.h"

namespace kelvo::document {

// A cursor file meant for a theme, with the role given for it or guessed from its name.
struct ThemeSource {
    std::string path;
    std::optional<CursorRole> role;
};

// What a folder offers a theme: its Windows scheme's cursors with their roles, or else each
// cursor file in it with the role its name suggests; and what was passed over, each with
// its reason (an animated cursor, a file named by the scheme but missing).
struct FolderSources {
    std::vector<ThemeSource> sources;
    std::vector<std::string> skipped;
};

// What becomes of a cursor file whose name tells no role, or the same role as another's:
// passed over where nothing can correct it, as on the command line, or kept for the user to
// give its role.
enum class UnclearRoles { Skip, Keep };

// Throws DocumentError when the folder holds no cursors.
FolderSources cursorsInFolder(platform::FileSystem& files, const std::string& folder,
                              UnclearRoles unclear = UnclearRoles::Skip);

// Reads a cursor for a theme: an X cursor file (found by its signature, whatever its name)
// or a cursor the editor opens. A .cur goes into the Windows scheme as it is; an X cursor
// goes there as a 32-bit .cur of its images a cursor file can hold. Throws DocumentError (an
// unreadable or animated cursor, with the editor's message) or platform::FileError.
ThemeCursor readThemeCursor(platform::FileSystem& files, const std::string& path, CursorRole role);

// An open cursor document as it is now, saved or not: its images, and its .cur for the
// Windows scheme; its file's name is its source.
ThemeCursor documentCursor(const Document& doc);

}  // namespace kelvo::document
