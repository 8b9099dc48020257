#pragma once

#include <string>

#include "document/detail.h"

namespace kelvo::document {

// On this system only "/" separates folders; a colon is part of a name.
// The text after the last "/".
std::string fileNamePart(const std::string& path);
// Everything up to and including the last "/"; empty if none.
std::string directoryPart(const std::string& path);
// From the last dot after the last "/", dot included; empty if none.
std::string extensionOf(const std::string& path);
std::string upperCase(std::string text);

// Appends ".ico" or ".cur" unless the upper-case extension already is ".ICO" or ".CUR".
std::string forceExtension(const std::string& name, Kind kind);
// Icon for ".ICO" and any unknown extension, cursor for ".CUR", animated cursor for ".ANI".
Kind kindFromExtension(const std::string& path);

// Whether two full paths name the same file, ignoring letter case.
bool sameFileName(const std::string& a, const std::string& b);

// The absolute path with "." and ".." steps and doubled slashes taken out, by its text alone.
std::string cleanAbsolutePath(const std::string& path, const std::string& currentDirectory);

// The longest name of a file in a folder here, in bytes.
inline constexpr std::size_t kLongestFileName = 255;

// `before` + `name` + `after` as the name of a file beside others made the same way. Where
// that is longer than a folder takes, `name` is cut short, at a character's boundary, and
// ends in "~" and a hash of the whole of it, so names made from two long names stay apart.
std::string fittedFileName(const std::string& before, const std::string& name,
                           const std::string& after);

// "Icon : ", "Cursor : " or "Animated Cursor : " followed by the file-name part.
std::string documentCaption(Kind kind, const std::string& fileName);

}  // namespace kelvo::document
