#include "platform/qt/qt_user_interface.h"

#include <QFontDialog>

#include "platform/qt/file_dialog.h"
#include "platform/qt/font_conversion.h"
#include "platform/qt/message_box.h"

namespace kelvo::platform {

Button QtUserInterface::message(MessageKind kind, const std::string& text, Buttons buttons) {
    return showMessageBox(parent_, kind, text, buttons);
}

std::optional<std::string> QtUserInterface::openFileName(const FileDialogRequest& request) {
    return runFileDialog(parent_, FileDialogMode::Open, request);
}

std::optional<std::string> QtUserInterface::saveFileName(const FileDialogRequest& request) {
    return runFileDialog(parent_, FileDialogMode::Save, request);
}

std::optional<FontSpec> QtUserInterface::chooseFont(const FontSpec& current) {
    QFontDialog dialog(toQFont(current), parent_);
    // Qt's own dialog always offers underline and strike-out; a native one may not.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog has no colour choice; the text keeps the colour it had.
    return fromQFont(dialog.selectedFont(), current.colour);
}

}  // namespace kelvo::platform
