#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/icon_check.h"

namespace kelvo::document {

// "icon" or "cursor".
const char* kindName(Kind kind);

// "cursor, 32x32 16-colour, hot spot (5, 7)" or "icon, 48x48 256-colour"; "icon, 4 images"
// for a file of several.
std::string reportSummary(const CheckReport& report);

// "(3, 4), (5, 6) and 12 more": the first few pixels of a finding.
std::string pixelList(const std::vector<raster::Point>& pixels);

// `text` safe to print on a terminal: control characters (C0, DEL and C1) escaped as JSON
// escapes them ("\u001b", "\n"), and the backslash doubled so that no escape is ambiguous.
std::string printableText(std::string_view text);

// A file's report as lines of text for a terminal: its summary and a line per finding, or
// its error; names and messages printable.
std::string reportText(const CheckReport& report);

// 2 when a file could not be read, else 1 when anything was found, else 0.
int checkStatus(const std::vector<CheckReport>& reports);

}  // namespace kelvo::document
