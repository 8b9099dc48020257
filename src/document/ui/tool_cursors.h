#pragma once

#include <Qt>

#include "canvas/editor_state.h"

namespace kelvo::ui {

// The view's pointer and hint for a tool: a standard shape, or a custom pointer's number.
struct ToolLook {
    Qt::CursorShape shape;
    int cursorNumber;  // 0 for a standard shape
    const char* hint;
};

ToolLook toolLook(canvas::ToolId tool);

}  // namespace kelvo::ui
