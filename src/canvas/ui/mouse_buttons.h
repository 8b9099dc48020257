#pragma once

#include <Qt>
#include <optional>

#include "canvas/mouse_state.h"

namespace kelvo::ui {

// Left, right or middle; none for the other buttons, which the editor ignores.
inline std::optional<canvas::MouseButton> mouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return canvas::MouseButton::Left;
        case Qt::RightButton:
            return canvas::MouseButton::Right;
        case Qt::MiddleButton:
            return canvas::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace kelvo::ui
