#include "document/ui/clipboard_commands.h"

#include <random>

#include "document/ui/child_form.h"
#include "selection/clipboard_picture.h"

namespace kelvo::ui {

using platform::Button;
using platform::MessageKind;

namespace {

int randomBelow(int bound) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

// Nothing floats; the commit and the switch to the select tool stay done.
void refusePaste(TChildForm& window, FrameServices& frame) {
    frame.ui().message(MessageKind::Error, "Picture in clipboard is too large",
                       unsigned(Button::Ok));
    window.UpdateToolCursor();
}

}  // namespace

void copySelection(TChildForm& window, FrameServices& frame) {
    const selection::FloatingSelection& floating = window.selection().floating;
    frame.ui().clipboard().setBitmap(floating.colour);
    frame.ownCopy() = {floating.colour, floating.mask};
    frame.refreshCommands();
}

void cutSelection(TChildForm& window, FrameServices& frame) {
    copySelection(window, frame);
    window.deleteSelection("cut");
}

void pasteClipboard(TChildForm& window, FrameServices& frame) {
    window.CommitSelection();
    frame.putSelectButtonDown();
    window.UpdateToolCursor();
    const platform::ClipboardPicture offered =
        frame.ui().clipboard().picture(selection::kLargestPaste);
    if (offered.tooLarge) {
        refusePaste(window, frame);
        return;
    }
    const std::optional<raster::Bitmap>& picture = offered.bitmap;
    if (!picture) {
        frame.ui().message(MessageKind::Error, "The clipboard holds no picture.",
                           unsigned(Button::Ok));
        return;
    }
    const selection::OwnCopy& own = frame.ownCopy();
    const bool ownCopy = selection::isOwnCopy(*picture, own.colour, randomBelow);
    if (!selection::matchesDocumentPalette(*picture, window.document()))
        frame.ui().message(MessageKind::Warning,
                           "Palette of picture in clipboard and current image are not "
                           "match.\n\rPasted color may not be painted correctly.",
                           unsigned(Button::Ok));
    // The paste's step runs until the selection is stamped.
    window.FloatSelection(selection::pastedSelection(*picture, ownCopy ? &own.mask : nullptr));
    window.document().modified = true;
    // Delete, Cut, Copy and Save follow the new selection at once.
    frame.refreshCommands();
}

}  // namespace kelvo::ui
