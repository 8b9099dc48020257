#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/cursor_roles.h"
#include "document/cursor_theme.h"
#include "document/theme_sources.h"
#include "platform/file_system.h"

namespace kelvo::document {

// A cursor in the table of a theme being made: its images and .cur as its source gave them,
// and the role it has once guessed or chosen. The source may be a file or anything else
// that makes a ThemeCursor, such as an open document; the cursor's own role is the row's
// once the theme is made.
struct ThemeRow {
    ThemeCursor cursor;
    std::optional<CursorRole> role;
};

// What the table did not take from what it was given, a sentence each: a file it could not
// read, an animated cursor, a file a scheme names but lacks.
using PassedOver = std::vector<std::string>;

// The cursors of a theme being made, in the order they came, before it is exported.
class ThemeTable {
  public:
    // Each file as a row, its role guessed from its name.
    PassedOver addFiles(platform::FileSystem& files, const std::vector<std::string>& paths);
    // A folder's cursors: a Windows scheme's with the roles of its install.inf, or else each
    // cursor file with the role its name suggests, if any. Throws DocumentError when it
    // holds none.
    PassedOver addFolder(platform::FileSystem& files, const std::string& folder);
    // A Windows scheme's cursors with their roles, and the scheme's name if its install.inf
    // gives one. Throws DocumentError when the folder holds no install.inf or it names no
    // cursors.
    struct Scheme {
        std::string name;
        PassedOver passedOver;
    };
    Scheme addScheme(platform::FileSystem& files, const std::string& folder);
    void add(ThemeCursor cursor, std::optional<CursorRole> role);
    void setRole(std::size_t row, CursorRole role);
    void remove(std::size_t row);

    const std::vector<ThemeRow>& rows() const { return rows_; }
    // Whether another row has the role of this one.
    bool sharesRole(std::size_t row) const;
    // The theme of the rows that have a role.
    CursorTheme theme(const std::string& name) const;
    // Why the theme cannot be exported into `folder` as it stands, empty when it can.
    std::string refusal(const std::string& name, const std::string& folder) const;

  private:
    PassedOver read(platform::FileSystem& files, const std::vector<ThemeSource>& sources);

    std::vector<ThemeRow> rows_;
};

// The folder a user typed: "~" is `home`, a folder named without a path is in it, and
// trailing slashes go.
std::string typedFolder(std::string typed, const std::string& home);

// Whether `path` is a folder, or a link to one.
bool folderExists(platform::FileSystem& files, const std::string& path);

// Makes `folder` and every folder above it that is missing.
void makeFolders(platform::FileSystem& files, const std::string& folder);

}  // namespace kelvo::document
