#pragma once

#include <QString>
#include <string>

namespace kelvo::platform {

// "Desc|*.a;*.b|Other|*.c" in Qt's form "Desc (*.a *.b);;Other (*.c)". A description
// without patterns is dropped; one ending in its own list, "Desc (a, b)", shows the
// patterns in its place.
QString toQtFilter(const std::string& filter);

}  // namespace kelvo::platform
