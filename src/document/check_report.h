#pragma once

#include <string>
#include <vector>

#include "document/icon_check.h"

namespace kelvo::document {

// "cursor, 32x32 16-colour, hot spot (5, 7)" or "icon, 48x48 256-colour".
std::string reportSummary(const CheckReport& report);

// "(3, 4), (5, 6) and 12 more": the first few pixels of a finding.
std::string pixelList(const std::vector<raster::Point>& pixels);

// A file's report as lines of text: its summary and a line per finding, or its error.
std::string reportText(const CheckReport& report);

// Every report as one JSON document, with the exit status it gives.
std::string reportJson(const std::vector<CheckReport>& reports);

// 2 when a file could not be read, else 1 when anything was found, else 0.
int checkStatus(const std::vector<CheckReport>& reports);

}  // namespace kelvo::document
