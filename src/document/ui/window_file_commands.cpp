/*
 * Carries out a document window's file commands by calling the session for the file work and the
 * host for the window. Commands that write or replace the image commit the floating selection
 * first. Creating or opening shows the caption before the session starts, and closes the window if
 * no document results.
 */
#include "document/ui/window_file_commands.h"

#include "document/file_names.h"
#include "selection/ui/selection_controller.h"

namespace kelvo::ui {

void WindowFileCommands::createNew(document::Kind kind, int detail, const std::string& fileName) {
    host_.showCaption(document::documentCaption(kind, fileName));
    if (!session_.createNew(kind, detail, fileName))
        host_.closeWindow();
}

void WindowFileCommands::createMade(std::span<const std::uint8_t> bytes,
                                    const std::string& fileName) {
    host_.showCaption(document::documentCaption(document::kindFromExtension(fileName), fileName));
    if (!session_.createMade(bytes, fileName))
        host_.closeWindow();
}

void WindowFileCommands::open(const std::string& fileName) {
    host_.showCaption(document::documentCaption(document::kindFromExtension(fileName), fileName));
    const auto outcome = session_.open(fileName);
    // An empty outcome closes the window at once; an animated cursor goes through its refusal
    // first, and any other outcome leaves the window open.
    if (!outcome)
        host_.closeWindow();
    else if (*outcome == document::OpenOutcome::AnimatedCursor)
        refuseAnimatedCursor();
}

void WindowFileCommands::refuseAnimatedCursor() {
    // The room must be made before the box appears, and the window may close only after it.
    host_.makeRoomForRefusal();
    session_.tellAnimatedCursorRefused();
    host_.closeWindow();
}

bool WindowFileCommands::saveFile(const std::string& newName) {
    // `changing` lives until the return, so the commit and the save fall within one scope.
    const auto changing = session_.changes().scope();
    selection_.commit();
    return session_.save(newName);
}

void WindowFileCommands::save() {
    saveFile(session_.document().fileName);
}

void WindowFileCommands::saveAs() {
    // The name is asked for before anything is committed, so cancelling leaves the selection
    // floating.
    if (const auto name = session_.askSaveAsName())
        saveFile(*name);
}

// A floating selection would be lost with the old image.
void WindowFileCommands::importBitmap() {
    const auto changing = session_.changes().scope();
    selection_.commit();
    session_.steps().record(QT_TRANSLATE_NOOP("Steps", "import"), [&] { session_.importBitmap(); });
}

void WindowFileCommands::exportXcursor() {
    selection_.commit();
    session_.exportXcursor();
}

void WindowFileCommands::importPicture(platform::PictureDecoder& decoder) {
    const auto changing = session_.changes().scope();
    selection_.commit();
    session_.steps().record(QT_TRANSLATE_NOOP("Steps", "import picture"),
                            [&] { session_.importPicture(decoder); });
}

bool WindowFileCommands::mayClose() {
    // Saving from the close question goes through saveFile, so a floating selection is included
    // there too.
    return session_.mayClose([this] { return saveFile(session_.document().fileName); });
}

}  // namespace kelvo::ui
