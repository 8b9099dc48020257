#pragma once

#include <QMouseEvent>
#include <Qt>
#include <optional>

#include "colours/mouse_button.h"

namespace kelvo::ui {

// Left, right or middle; none for the other buttons, which the editor ignores.
inline std::optional<colours::MouseButton> mouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return colours::MouseButton::Left;
        case Qt::RightButton:
            return colours::MouseButton::Right;
        case Qt::MiddleButton:
            return colours::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// Whole pixels of the control, truncated toward zero like the cell arithmetic, not rounded.
inline QPoint truncatedPosition(const QMouseEvent* event) {
    return {int(event->position().x()), int(event->position().y())};
}

}  // namespace kelvo::ui
