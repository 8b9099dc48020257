/*
 * Turns a document's change reports into the least drawing that shows them. A report leads to a
 * full redraw, to the preview and panels alone, or to the side windows alone, and each wider path
 * ends in the narrower ones. The cells are composed once per path and passed along, so the view,
 * the preview and the image strip show the same composition.
 */
#include "document/ui/document_display.h"

#include <QCoreApplication>
#include <QString>
#include <string>

#include "canvas/composition.h"
#include "canvas/ui/view_widget.h"
#include "document/detail.h"
#include "document/ui/image_strip.h"
#include "document/ui/side_windows.h"

namespace kelvo::ui {

void DocumentDisplay::follow(const document::Changes& changes, bool pressHeld) {
    using enum document::Change;
    if (doc_.loading)
        return;
    // Comes before the Loaded branch, which returns early, so a freshly loaded document is named
    // too.
    if (changes.hasAny({Loaded, Format, Cell}))
        nameView();
    if (changes.has(Loaded)) {
        showInFull();
        return;
    }
    if (changes.hasAny(
            {Pixels, Mask, Format, Palette, Text, Background, Saved, Images, CurrentImage}))
        viewBehind_ = true;
    // The flag outlives the report that set it. If Pixels arrives during a press, the view is left
    // alone; a later report of Steps alone, with the press over, still gets the full redraw.
    if (viewBehind_ && !pressHeld) {
        viewBehind_ = false;
        redraw(canvas::Redraw::ViewAndPanels);
    } else if (changes.hasAny({HotSpot, Paints})) {
        showPreviewAndPanels();
    } else if (changes.hasAny({Selection, Steps})) {
        followEdits();
    }
}

void DocumentDisplay::nameView() {
    // Both places marked %1 take the one size, so 32 reads "Image 32x32".
    const int size = doc_.format.imageSize;
    QString name = QCoreApplication::translate("DocumentDisplay", "Image %1x%1").arg(size);
    if (mouse_.located)
        name += QCoreApplication::translate("DocumentDisplay", ", cell X = %1 Y = %2")
                    .arg(mouse_.downX)
                    .arg(mouse_.downY);
    view_.setAccessibleName(name);
}

void DocumentDisplay::redraw(canvas::Redraw how) {
    if (doc_.loading)
        return;
    const raster::Bitmap cells = composeCells();
    const int zoom = doc_.format.zoom;
    canvas::composeView(picture_, cells, zoom, document::showsGrid(zoom));
    if (how == canvas::Redraw::ViewAndPanels)
        showPreviewAndPanels(cells);
    // The picture must be composed before the view is refreshed from it.
    view_.refresh();
    // With ViewAndPanels the call above has already reached followEdits, so it is made here for
    // ViewOnly alone.
    if (how == canvas::Redraw::ViewOnly)
        followEdits();
}

void DocumentDisplay::showPreviewAndPanels() {
    showPreviewAndPanels(composeCells());
}

void DocumentDisplay::showInFull() {
    if (env_.editor.textActive)
        env_.text.RenderText();
    else
        redraw(canvas::Redraw::ViewAndPanels);
}

void DocumentDisplay::followEdits() {
    if (!doc_.loading)
        side_.followEdits();
}

raster::Bitmap DocumentDisplay::composeCells() const {
    return canvas::composeCells(doc_, env_.editor.backColor, env_.text.overlay());
}

void DocumentDisplay::showPreviewAndPanels(const raster::Bitmap& cells) {
    showPanels(cells);
    followEdits();
}

void DocumentDisplay::showPanels(const raster::Bitmap& cells) {
    const document::Format& format = doc_.format;
    env_.status.setStatusPanel(StatusPanel::Format, document::formatLabel(format.detail));
    // For a kind other than Cursor the panel gets an empty text, which clears what a cursor's
    // window left there.
    env_.status.setStatusPanel(
        StatusPanel::HotSpot,
        format.kind == document::Kind::Cursor
            ? QCoreApplication::translate("DocumentDisplay", "Hot spot (%1, %2)")
                  .arg(doc_.hotSpotX)
                  .arg(doc_.hotSpotY)
                  .toStdString()
            : std::string());
    const raster::Colour back = env_.editor.backColor;
    env_.strip.showPaints(paints_, back);
    env_.strip.showPreview(cells);
    env_.strip.showPaletteGrid(doc_.paletteGrid);
    env_.strip.showBackColor(back);
    // A document of one image leaves the image strip as it is.
    if (doc_.images.size() > 1)
        strip_.showImages(doc_, back, cells);
}

}  // namespace kelvo::ui
