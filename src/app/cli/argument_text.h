#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kelvo::app {

// File names are bytes, and not all of them are UTF-8. An argument becomes text for the
// command-line parser with every byte that is no part of a UTF-8 character kept as a lone
// surrogate (U+DC80 to U+DCFF, as Python's "surrogateescape" does), so argumentBytes gives
// back exactly the bytes that were typed.
QString argumentText(std::string_view bytes);
std::string argumentBytes(const QString& text);

}  // namespace kelvo::app
