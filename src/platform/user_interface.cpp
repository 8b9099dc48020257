/*
 * Turns message kinds and buttons into fixed English text. Both functions return string literals,
 * so the caller must not free the result; Button::None and values outside the enumerations give an
 * empty string, not a null pointer.
 */
#include "platform/user_interface.h"

namespace kelvo::platform {

const char* messageTitle(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return "Warning";
        case MessageKind::Error:
            return "Error";
        case MessageKind::Information:
            return "Information";
        case MessageKind::Confirm:
            return "Confirm";
    }
    return "";
}

const char* buttonText(Button button) {
    switch (button) {
        case Button::Yes:
            return "Yes";
        case Button::No:
            return "No";
        case Button::Ok:
            return "OK";
        case Button::Cancel:
            return "Cancel";
        case Button::None:
            break;
    }
    return "";
}

}  // namespace kelvo::platform
