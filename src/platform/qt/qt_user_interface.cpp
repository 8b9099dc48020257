/*
 * Puts the program's questions to the user as modal boxes and dialogs over parent_, read afresh at
 * each call, so a parent set later counts from the next dialog on. Most methods only pass the
 * request to the matching dialog function; the colour dialog is run here.
 */
#include "platform/qt/qt_user_interface.h"

#include <QColorDialog>
#include <QCoreApplication>

#include "platform/qt/file_dialog.h"
#include "platform/qt/font_dialog.h"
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

std::vector<std::string> QtUserInterface::openFileNames(const FileDialogRequest& request) {
    return runFilesDialog(parent_, request);
}

std::optional<std::string> QtUserInterface::chooseFolder(const FileDialogRequest& request) {
    return runFolderDialog(parent_, request);
}

std::optional<FontSpec> QtUserInterface::chooseFont(const FontSpec& current) {
    return runFontDialog(parent_, current);
}

std::optional<raster::Argb> QtUserInterface::chooseColour(const ColourRequest& request) {
    QColorDialog::ColorDialogOptions options;
    if (request.withAlpha)
        options |= QColorDialog::ShowAlphaChannel;
    // fromRgba keeps the alpha of the current colour, which fromRgb would make opaque.
    const QColor chosen =
        QColorDialog::getColor(QColor::fromRgba(request.current), parent_,
                               QCoreApplication::translate("ColourDialog", "Color"), options);
    // Cancelling the dialog gives an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    // rgb() always sets alpha to 255: 0x00102030 accepted unchanged returns as 0xFF102030 without
    // alpha, and as 0x00102030 with it.
    return raster::Argb(request.withAlpha ? chosen.rgba() : chosen.rgb());
}

}  // namespace kelvo::platform
