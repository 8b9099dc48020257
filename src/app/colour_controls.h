#pragma once

#include <QObject>
#include <functional>

#include "canvas/editor_state.h"
#include "canvas/mouse_state.h"
#include "platform/user_interface.h"

namespace kelvo::ui {

class BackColorCombo;
class BottomStrip;
class DocumentWindows;

// The palette grid, the background swatch, the paint panels' colour dialog and the background
// list acting on the active document's paints and on the editor's background colour.
class ColourControls : public QObject {
    Q_OBJECT
  public:
    ColourControls(BottomStrip& strip, BackColorCombo& combo, DocumentWindows& windows,
                   canvas::EditorState& editor, platform::UserInterface& ui,
                   std::function<void()> redrawText);

    void showPaletteHint(int x, int y);
    void takePaletteColour(colours::MouseButton button, int x, int y);
    void takeBackgroundPaint(colours::MouseButton button);
    // Any colour for the button's paint, with its alpha on images of 32 bits; images with a
    // palette paint the palette's colours alone.
    void askPaintColour(colours::MouseButton button);
    void changeBackColor(int index);

  private:
    BottomStrip& strip_;
    DocumentWindows& windows_;
    canvas::EditorState& editor_;
    platform::UserInterface& ui_;
    std::function<void()> redrawText_;
};

}  // namespace kelvo::ui
