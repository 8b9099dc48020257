/*
 * Sends the model's texts through one translator function shared by the whole program, held in an
 * atomic so one thread may install it while another translates, and puts arguments into numbered
 * places.
 */
#include "raster/translation.h"

#include <atomic>

namespace kelvo::raster {

namespace {

std::atomic<Translator> installed{nullptr};

}  // namespace

void setTranslator(Translator translator) {
    installed.store(translator);
}

std::string translate(const char* context, const char* source) {
    const Translator translator = installed.load();
    return translator ? translator(context, source) : std::string(source);
}

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // With one argument, %2 gives index 1, which is out of range, so the text keeps it;
        // inserted arguments are not scanned for markers.
        const auto index = marker ? std::size_t(text[i + 1] - '1') : arguments.size();
        if (index < arguments.size()) {
            filled += arguments.begin()[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace kelvo::raster
