#pragma once

#include <QString>
#include <string>

namespace kelvo::platform {

// "Desc|*.a;*.b|Other|*.c" in Qt's form "Desc (*.a *.b);;Other (*.c)". A description
// without patterns is dropped.
QString toQtFilter(const std::string& filter);

}  // namespace kelvo::platform
