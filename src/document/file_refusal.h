#pragma once

#include <string>

namespace kelvo::document {

// "x.ico is damaged: " + `why` + "."
[[noreturn]] void refuseDamaged(const std::string& fileName, const std::string& why);
// "x.ico is not a 32x32 16-colour, 32x32 256-colour or 48x48 256-colour icon or cursor.",
// with what the file holds beside it.
[[noreturn]] void refuseUnsupported(const std::string& fileName, std::string contents);

}  // namespace kelvo::document
