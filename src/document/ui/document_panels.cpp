/*
 * Pushes one document's state out to the status line and the bottom strip. It keeps nothing and
 * composes nothing: the format, hot spot and palette grid come from the document, the background
 * from the shared editor state, and the finished cells from the caller.
 */
#include "document/ui/document_panels.h"

#include <string>

#include "document/detail.h"

namespace kelvo::ui {

void showDocumentPanels(const DocumentEnvironment& env, const document::Document& doc,
                        const colours::Paints& paints, const raster::Bitmap& cells) {
    const document::Format& format = doc.format;
    env.status.setStatusPanel(StatusPanel::Format, document::formatLabel(format.detail));
    // Written for icons too, as an empty text, so that no earlier cursor's hot spot stays on show.
    env.status.setStatusPanel(StatusPanel::HotSpot, format.kind == document::Kind::Cursor
                                                        ? "Hot spot (" +
                                                              std::to_string(doc.hotSpotX) + ", " +
                                                              std::to_string(doc.hotSpotY) + ")"
                                                        : std::string());
    const raster::Colour back = env.editor.backColor;
    env.strip.showPaints(paints, back);
    env.strip.showPreview(cells);
    env.strip.showPaletteGrid(doc.paletteGrid);
    env.strip.showBackColour(back);
}

}  // namespace kelvo::ui
