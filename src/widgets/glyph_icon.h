#pragma once

#include <QColor>
#include <QIcon>
#include <string_view>

namespace kelvo::ui {

// A button's glyph from the program's pictures, drawn at every size and device pixel ratio
// by repeating its pixels, never blending them, so it stays crisp on scaled screens. On a
// dark background it is drawn light: the same picture with every colour's lightness turned
// over, so black strokes show white and colours keep their hue. `disabledName` names a
// picture of its own for the disabled button; without one the style greys the glyph.
QIcon glyphIcon(std::string_view name, const QColor& background,
                std::string_view disabledName = {});

// Whether glyphs drawn on this colour take their light variant.
bool isDarkBackground(const QColor& background);

}  // namespace kelvo::ui
