#pragma once

#include <exception>
#include <string>

#include "document/document_io.h"
#include "platform/file_error.h"
#include "platform/user_interface.h"
#include "raster/bmp_codec.h"
#include "raster/translation.h"

namespace kelvo::document {

inline void showError(platform::UserInterface& ui, const std::exception& e) {
    ui.message(platform::MessageKind::Error, shownText(e), unsigned(platform::Button::Ok));
}

// The box's text for a failure no command expects; `what` may be null.
inline std::string unexpectedErrorText(const char* what) {
    return what
               ? raster::fillIn(raster::translate("ErrorReport",
                                                  "The command stopped on an unexpected error: %1"),
                                {what})
               : raster::translate("ErrorReport", "The command stopped on an unexpected error.");
}

inline void showUnexpectedError(platform::UserInterface& ui, const char* what) {
    ui.message(platform::MessageKind::Error, unexpectedErrorText(what),
               unsigned(platform::Button::Ok));
}

// Runs a command; a file error or a refused file stops it and is shown in the error box,
// as the run time's error would be. Any other failure is shown too, so that no command can
// end the program and take the other documents with it. Returns whether the command ran
// to its end.
template <typename Command>
bool reportingErrors(platform::UserInterface& ui, Command&& command) {
    try {
        command();
        return true;
    } catch (const platform::FileError& e) {
        showError(ui, e);
    } catch (const DocumentError& e) {
        showError(ui, e);
    } catch (const raster::BmpFormatError& e) {
        showError(ui, e);
    } catch (const std::exception& e) {
        showUnexpectedError(ui, e.what());
    } catch (...) {
        showUnexpectedError(ui, nullptr);
    }
    return false;
}

}  // namespace kelvo::document
