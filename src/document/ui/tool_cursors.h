#pragma once

#include "canvas/editor_state.h"
#include "canvas/pointer.h"

namespace kelvo::ui {

// The view's pointer and hint for a tool.
struct ToolLook {
    canvas::Pointer pointer;
    const char* hint;
};

ToolLook toolLook(canvas::ToolId tool);

}  // namespace kelvo::ui
