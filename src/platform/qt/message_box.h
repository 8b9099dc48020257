#pragma once

#include <string>

#include "platform/user_interface.h"

class QWidget;

namespace kelvo::platform {

// The button a box with `buttons` answers when it is closed without a press: Cancel, else
// No, else OK.
Button closingButton(Buttons buttons);

// A modal message box with the kind's icon and title; "\r\n" in `text` breaks the line.
Button showMessageBox(QWidget* parent, MessageKind kind, const std::string& text, Buttons buttons);

}  // namespace kelvo::platform
