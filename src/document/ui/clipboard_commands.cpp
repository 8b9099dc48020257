/*
 * Moves a document window's floating selection to and from the system clipboard. Copying gives the
 * clipboard the colour pixels alone, so the mask is kept beside them in the environment's ownCopy.
 * Pasting compares the clipboard's picture with that copy and, where isOwnCopy accepts it, floats
 * the picture with the stored mask. Cutting is a copy followed by a removal.
 */
#include "document/ui/clipboard_commands.h"

#include <QCoreApplication>
#include <random>

#include "document/ui/child_form.h"
#include "selection/clipboard_picture.h"

namespace kelvo::ui {

using platform::Button;
using platform::MessageKind;

namespace {

// The result lies between 0 and bound - 1, so bound must be at least 1. The generator is seeded on
// the first call and kept for later ones.
int randomBelow(int bound) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

}  // namespace

void copySelection(TChildForm& window) {
    const DocumentEnvironment& env = window.environment();
    const selection::FloatingSelection& floating = window.selection().floating;
    env.services.ui.clipboard().setBitmap(floating.colour);
    env.ownCopy = {floating.colour, floating.mask};
}

void cutSelection(TChildForm& window) {
    copySelection(window);
    window.selectionController().remove(QT_TRANSLATE_NOOP("Steps", "cut"));
}

// A picture refused leaves the commit and the switch to the select tool done.
void pasteClipboard(TChildForm& window) {
    const DocumentEnvironment& env = window.environment();
    // Lives until the function returns, through the early returns too, so all the steps below fall
    // inside it.
    const auto changing = window.session().changes().scope();
    window.CommitSelection();
    env.tools.putSelectButtonDown();
    window.UpdateToolCursor();
    const platform::ClipboardPicture offered =
        env.services.ui.clipboard().picture(selection::kLargestPaste);
    // Tested before the missing bitmap, so an oversized picture gets its own message and not the
    // one for an empty clipboard.
    if (offered.tooLarge) {
        env.services.ui.message(
            MessageKind::Error,
            QCoreApplication::translate("ClipboardCommands", "Picture in clipboard is too large")
                .toStdString(),
            unsigned(Button::Ok));
        return;
    }
    if (!offered.bitmap) {
        env.services.ui.message(
            MessageKind::Error,
            QCoreApplication::translate("ClipboardCommands", "The clipboard holds no picture.")
                .toStdString(),
            unsigned(Button::Ok));
        return;
    }
    // The comparison with the own copy and the palette check below both run on this converted
    // picture, not on the one the clipboard offered.
    const raster::Bitmap picture =
        selection::pictureForImage(*offered.bitmap, window.document().picToUse.bitmap().bitCount());
    const selection::OwnCopy& own = env.ownCopy;
    const bool ownCopy = selection::isOwnCopy(picture, own.colour, randomBelow);
    // A palette that differs only brings a warning; the paste goes on after it.
    if (!selection::matchesDocumentPalette(picture, window.document()))
        env.services.ui.message(
            MessageKind::Warning,
            QCoreApplication::translate("ClipboardCommands",
                                        "Palette of picture in clipboard and current image are not "
                                        "match.\n\rPasted color may not be painted correctly.")
                .toStdString(),
            unsigned(Button::Ok));
    // The paste's step runs until the selection is stamped.
    window.selectionController().floatSelection(
        selection::pastedSelection(picture, ownCopy ? &own.mask : nullptr),
        QT_TRANSLATE_NOOP("Steps", "paste"));
    // A picture put over the image is a change, wherever it is stamped.
    window.session().steps().markChanged();
}

}  // namespace kelvo::ui
