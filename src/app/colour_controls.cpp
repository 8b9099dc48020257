/*
 * Connects the colour widgets of the bottom strip to the active document's paints and to the
 * editor's background colour. Each handler asks for the active document anew, since it can change
 * between two signals, and changes its paints in place. A note to the session's changes follows,
 * which is how the rest of the editor can learn of it. While text is being placed, a newly picked
 * colour also calls redrawText.
 */
#include "app/colour_controls.h"

#include "app/bottom_strip.h"
#include "app/document_windows.h"
#include "colours/background_colours.h"
#include "colours/ui/back_color_combo.h"
#include "colours/ui/palette_grid_view.h"
#include "document/ui/child_form.h"
#include "widgets/hints.h"

namespace kelvo::ui {

// The strip is the QObject parent and so deletes this object. The other references are kept as
// they are and must live as long; the combo is needed only for its signal.
ColourControls::ColourControls(BottomStrip& strip, BackColorCombo& combo, DocumentWindows& windows,
                               canvas::EditorState& editor, platform::UserInterface& ui,
                               std::function<void()> redrawText)
    : QObject(&strip),
      strip_(strip),
      windows_(windows),
      editor_(editor),
      ui_(ui),
      redrawText_(std::move(redrawText)) {
    PaletteGridView* grid = strip.palImage();
    connect(grid, &PaletteGridView::hovered, this, &ColourControls::showPaletteHint);
    connect(grid, &PaletteGridView::released, this, &ColourControls::takePaletteColour);
    connect(&strip, &BottomStrip::backColorPanelReleased, this,
            &ColourControls::takeBackgroundPaint);
    connect(&strip, &BottomStrip::paintPanelDoubleClicked, this, &ColourControls::askPaintColour);
    connect(&combo, &QComboBox::currentIndexChanged, this, &ColourControls::changeBackColor);
}

void ColourControls::showPaletteHint(int x, int y) {
    PaletteGridView* grid = strip_.palImage();
    const auto colour = grid->colourAt(x, y);
    // Clears the hint, so that no values of an earlier cell remain when the pointer is off the
    // colours.
    if (!windows_.active() || !colour) {
        setHint(grid, "");
        return;
    }
    setHint(grid, tr("|R=%1, G=%2, B=%3")
                      .arg(raster::redOf(*colour))
                      .arg(raster::greenOf(*colour))
                      .arg(raster::blueOf(*colour)));
}

void ColourControls::takePaletteColour(colours::MouseButton button, int x, int y) {
    TChildForm* document = windows_.active();
    // A release dragged off the grid's picture names no colour and changes nothing.
    const auto colour = strip_.palImage()->colourAt(x, y);
    // With the middle button turned away here, the else branch below can only mean the right one.
    if (!document || !colour || button == colours::MouseButton::Middle)
        return;
    colours::Paints& paints = document->paints();
    if (button == colours::MouseButton::Left) {
        paints.leftColor = *colour;
        paints.leftIsBack = false;
        // Palette colours carry no alpha, so the paint is made opaque again after a translucent
        // choice from the dialog.
        paints.leftAlpha = 0xFF;
    } else {
        paints.rightColor = *colour;
        paints.rightIsBack = false;
        paints.rightAlpha = 0xFF;
    }
    document->session().changes().note(document::Change::Paints);
    if (editor_.textActive)
        redrawText_();
}

void ColourControls::takeBackgroundPaint(colours::MouseButton button) {
    TChildForm* document = windows_.active();
    if (!document)
        return;
    colours::Paints& paints = document->paints();
    if (button == colours::MouseButton::Left) {
        // The colour is copied and the paint is also marked as background, which tells it from an
        // ordinary paint of equal colour.
        paints.leftColor = editor_.backColor;
        paints.leftIsBack = true;
    } else if (button == colours::MouseButton::Right) {
        paints.rightColor = editor_.backColor;
        paints.rightIsBack = true;
    }
    document->session().changes().note(document::Change::Paints);
}

void ColourControls::askPaintColour(colours::MouseButton button) {
    TChildForm* document = windows_.active();
    if (!document || document->document().loading)
        return;
    const int bits = document->document().picToUse.bitmap().bitCount();
    if (bits < 24)
        return;
    colours::Paints& paints = document->paints();
    // The dialog starts from the button's present paint and offers alpha at 32 bits only, not at
    // 24.
    const auto chosen = ui_.chooseColour({colours::paintArgb(paints, button), bits == 32});
    // The active window may have changed while the dialog was open; the choice is then dropped and
    // the old document not touched.
    if (!chosen || windows_.active() != document)
        return;
    colours::choosePaint(paints, button, *chosen);
    document->session().changes().note(document::Change::Paints);
    if (editor_.textActive)
        redrawText_();
}

void ColourControls::changeBackColor(int index) {
    // A combo box reports -1 when nothing is selected. The index is used directly in
    // kBackgroundColours, so the list must keep that order.
    if (index < 0 || index >= int(colours::kBackgroundColours.size()))
        return;
    editor_.backColor = colours::kBackgroundColours[std::size_t(index)].value;
    if (TChildForm* document = windows_.active())
        document->session().changes().note(document::Change::Background);
}

}  // namespace kelvo::ui
