#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvo::document {

// What a cursor of a theme is for: the seventeen roles of a Windows cursor scheme, in the
// order of the scheme's registry value.
enum class CursorRole {
    Arrow,
    Help,
    Working,
    Busy,
    Precision,
    Text,
    Handwriting,
    Unavailable,
    ResizeVertical,
    ResizeHorizontal,
    ResizeDiagonal1,
    ResizeDiagonal2,
    Move,
    Alternate,
    Link,
    Location,
    Person,
};

inline constexpr int kCursorRoleCount = 17;

struct CursorRoleInfo {
    CursorRole role;
    const char* key;           // the role's name on the command line: "arrow", "resize-vertical"
    const char* label;         // as Windows' mouse settings name it: "Normal select"
    const char* registryName;  // its value under HKCU\Control Panel\Cursors: "Arrow"
    const char* fileName;      // its file in a Windows scheme folder: "arrow.cur"
    const char* xcursorName;   // its file in an X cursor theme: "left_ptr"
    // The other names X applications and toolkits ask for, linked to xcursorName.
    std::span<const char* const> aliases;
};

// Every role, in the order of CursorRole.
std::span<const CursorRoleInfo> cursorRoles();
const CursorRoleInfo& roleInfo(CursorRole role);

// The role a command line or a table names: its key, its registry name, or any of its X
// cursor names, letter case ignored. None for anything else.
std::optional<CursorRole> roleNamed(std::string_view name);

// The role a cursor's file name suggests, from its stem: an X cursor name ("left_ptr",
// "nwse-resize"), a Windows name ("Diagonal Resize 1.cur", "aero_busy.ani") or a word
// in it ("help", "ibeam", "dgn2", "pin"). None when it says nothing or names two roles.
std::optional<CursorRole> guessRole(const std::string& fileName);

}  // namespace kelvo::document
