#include "document/ui/window_file_commands.h"

#include "document/file_names.h"
#include "selection/ui/selection_controller.h"

namespace kelvo::ui {

void WindowFileCommands::createNew(document::Kind kind, int detail, const std::string& fileName) {
    host_.showCaption(document::documentCaption(kind, fileName));
    if (session_.createNew(kind, detail, fileName))
        host_.showLoaded();
    else
        host_.closeWindow();
}

void WindowFileCommands::open(const std::string& fileName) {
    host_.showCaption(document::documentCaption(document::kindFromExtension(fileName), fileName));
    const auto outcome = session_.open(fileName);
    if (!outcome)
        host_.closeWindow();
    else if (*outcome == document::OpenOutcome::AnimatedCursor)
        refuseAnimatedCursor();
    else
        host_.showLoaded();
}

void WindowFileCommands::refuseAnimatedCursor() {
    host_.makeRoomForRefusal();
    session_.tellAnimatedCursorRefused();
    host_.closeWindow();
}

bool WindowFileCommands::saveFile(const std::string& newName) {
    selection_.commit();
    if (!session_.save(newName))
        return false;
    // Save is disabled until the next change.
    refreshCommands_();
    return true;
}

void WindowFileCommands::save() {
    saveFile(session_.document().fileName);
    host_.RedrawView(canvas::Redraw::ViewAndPanels);
}

void WindowFileCommands::saveAs() {
    if (const auto name = session_.askSaveAsName())
        saveFile(*name);
}

// A floating selection would be lost with the old image.
void WindowFileCommands::importBitmap() {
    selection_.commit();
    bool imported = false;
    steps_.record("import", [&] { imported = session_.importBitmap(); });
    if (imported) {
        host_.sizeView();
        // Also refreshes the preview, the panels and the palette grid in the new format.
        host_.RedrawView(canvas::Redraw::ViewAndPanels);
    }
    refreshCommands_();
}

bool WindowFileCommands::mayClose() {
    return session_.mayClose([this] {
        if (!saveFile(session_.document().fileName))
            return false;
        host_.RedrawView(canvas::Redraw::ViewAndPanels);
        return true;
    });
}

}  // namespace kelvo::ui
