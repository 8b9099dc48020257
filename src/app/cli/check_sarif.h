#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "document/icon_check.h"

namespace kelvo::app {

// Every report as one SARIF 2.1.0 log, ending in a line break: one run whose driver lists a
// rule per kind of finding, a result per finding, and an error notification per file that
// could not be read. A result's region is the block of the image's pixels it concerns, rows
// as lines and columns as columns, both from 1, with the pixels themselves in its properties.
// Relative names are relative to `currentDirectory`, given as %SRCROOT%.
QByteArray checkSarif(const std::vector<document::CheckReport>& reports,
                      const std::string& currentDirectory);

}  // namespace kelvo::app
