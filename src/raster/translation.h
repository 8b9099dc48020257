#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of a table for the translators' catalog; it is translated where it is shown.
// Qt's own definition, spelt the same, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace kelvo::raster {

// What the editor's program installs to translate the model's texts; none leaves them English.
using Translator = std::string (*)(const char* context, const char* source);
void setTranslator(Translator translator);

// The text in the user's language; the catalog finds it by its context and English source.
std::string translate(const char* context, const char* source);

// The text with %1 to %9 replaced by the arguments, after translation, so that a language
// may put them in its own order.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace kelvo::raster
