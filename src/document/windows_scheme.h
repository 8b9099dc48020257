#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/cursor_roles.h"
#include "platform/file_system.h"

namespace kelvo::document {

inline constexpr const char* kSchemeInfName = "install.inf";

// The install.inf of a Windows cursor scheme `name` holding each role's file under its
// default name: [DefaultInstall] copies the files to %WINDIR%\Cursors\NAME and [Scheme.Reg]
// adds the scheme to HKCU\Control Panel\Cursors\Schemes, a role without a file left empty.
std::string schemeInf(const std::string& name, std::span<const CursorRole> roles);

// A cursor file that a scheme's install.inf gives a role.
struct SchemeCursor {
    CursorRole role;
    std::string path;  // in the scheme's folder, as it is named there
};

struct SchemeContents {
    std::string name;  // the scheme's name, if the install.inf gives one
    std::vector<SchemeCursor> cursors;
    std::vector<std::string> missing;  // files it names that the folder does not hold
};

// The roles and files of an install.inf's text: the Schemes value's seventeen entries, in
// the roles' order, with the [Strings] substituted. Files are named as the text names them.
SchemeContents parseSchemeInf(std::string_view text);

// Reads the install.inf of a scheme folder (UTF-16 or 8-bit) and finds its files there,
// letter case ignored as Windows does. Throws DocumentError when the folder holds no
// install.inf or it names no cursors, platform::FileError when it cannot be read.
SchemeContents readWindowsScheme(platform::FileSystem& files, const std::string& folder);

}  // namespace kelvo::document
