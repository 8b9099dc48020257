#pragma once

#include <QByteArray>
#include <vector>

#include "document/icon_check.h"

namespace kelvo::app {

// Every report as one JSON document, ending in a line break:
//   {"files": [FILE...], "status": 0|1|2}
// where a FILE read is {"file", "kind", "format", "size", "colours", "hotSpot" (null for an
// icon), "findings": [{"code", "severity", "text", "pixels": [[x, y]...]}]} and one that
// could not be read is {"file", "error", "code"}. Names that are not UTF-8 show U+FFFD.
QByteArray checkJson(const std::vector<document::CheckReport>& reports);

}  // namespace kelvo::app
