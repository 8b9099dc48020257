/*
 * Copies, cuts and pastes the floating selection of a document window. The clipboard receives only
 * the colours, so copying also keeps colours and mask in the environment's ownCopy. Pasting
 * compares the clipboard picture with that copy and, on a match, floats it with the kept mask.
 */
#include "document/ui/clipboard_commands.h"

#include <random>

#include "document/ui/child_form.h"
#include "selection/clipboard_picture.h"

namespace kelvo::ui {

using platform::Button;
using platform::MessageKind;

namespace {

// Gives 0 to bound - 1, so 10 gives 0 to 9; bound must be at least 1. The generator is seeded
// once, on the first call.
int randomBelow(int bound) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

// Nothing floats; the commit and the switch to the select tool stay done.
void refusePaste(TChildForm& window) {
    const DocumentEnvironment& env = window.environment();
    env.session.ui.message(MessageKind::Error, "Picture in clipboard is too large",
                           unsigned(Button::Ok));
    window.UpdateToolCursor();
}

}  // namespace

void copySelection(TChildForm& window) {
    const DocumentEnvironment& env = window.environment();
    const selection::FloatingSelection& floating = window.selection().floating;
    env.session.ui.clipboard().setBitmap(floating.colour);
    env.ownCopy = {floating.colour, floating.mask};
    env.refreshCommands();
}

void cutSelection(TChildForm& window) {
    // Copy first: remove takes away the selection being copied.
    copySelection(window);
    window.selectionController().remove("cut");
}

void pasteClipboard(TChildForm& window) {
    const DocumentEnvironment& env = window.environment();
    // Stamps a selection that still floats, so the pasted one can take its place; this stays done
    // even if no picture follows.
    window.CommitSelection();
    env.tools.putSelectButtonDown();
    window.UpdateToolCursor();
    const platform::ClipboardPicture offered =
        env.session.ui.clipboard().picture(selection::kLargestPaste);
    // Tested before the bitmap, so an oversized picture gets its own message even when no bitmap
    // comes with it.
    if (offered.tooLarge) {
        refusePaste(window);
        return;
    }
    const std::optional<raster::Bitmap>& picture = offered.bitmap;
    if (!picture) {
        env.session.ui.message(MessageKind::Error, "The clipboard holds no picture.",
                               unsigned(Button::Ok));
        return;
    }
    const selection::OwnCopy& own = env.ownCopy;
    const bool ownCopy = selection::isOwnCopy(*picture, own.colour, randomBelow);
    if (!selection::matchesDocumentPalette(*picture, window.document()))
        env.session.ui.message(MessageKind::Warning,
                               "Palette of picture in clipboard and current image are not "
                               "match.\n\rPasted color may not be painted correctly.",
                               unsigned(Button::Ok));
    // The paste's step runs until the selection is stamped.
    window.selectionController().floatSelection(
        selection::pastedSelection(*picture, ownCopy ? &own.mask : nullptr), "paste");
    // Set by hand because the step is still open, and before the caption, which marks unsaved
    // changes.
    window.document().modified = true;
    window.updateCaption();
    // Delete, Cut, Copy and Save follow the new selection at once.
    env.refreshCommands();
}

}  // namespace kelvo::ui
