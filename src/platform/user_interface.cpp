/*
 * Maps message kinds and buttons to fixed English texts. Titles are only marked for translation
 * here and come back untranslated, so whoever shows them has to look them up under "Messages". A
 * value that no case returns for gives an empty string, never null.
 */
#include "platform/user_interface.h"

#include "raster/translation.h"

namespace kelvo::platform {

const char* messageTitle(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QT_TRANSLATE_NOOP("Messages", "Warning");
        case MessageKind::Error:
            return QT_TRANSLATE_NOOP("Messages", "Error");
        case MessageKind::Information:
            return QT_TRANSLATE_NOOP("Messages", "Information");
        case MessageKind::Confirm:
            return QT_TRANSLATE_NOOP("Messages", "Confirm");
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
        // No button has no label, so it shares the empty text below.
        case Button::None:
            break;
    }
    return "";
}

}  // namespace kelvo::platform
