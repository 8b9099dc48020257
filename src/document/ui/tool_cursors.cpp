/*
 * Maps each tool to the pointer and hint shown over the view, through one switch that keeps no
 * state.
 */
#include "document/ui/tool_cursors.h"

namespace kelvo::ui {

ToolLook toolLook(canvas::ToolId tool) {
    switch (tool) {
        case canvas::ToolId::Text:
            return {canvas::Pointer::Arrow, "|Click to position text."};
        case canvas::ToolId::Line:
            return {canvas::Pointer::Cross, "|Draw straight line."};
        case canvas::ToolId::Pencil:
            return {canvas::Pointer::Pencil, "|Freehand line"};
        case canvas::ToolId::ColourPicker:
            return {canvas::Pointer::Eyedropper, "|Click to pick color from canvas."};
        case canvas::ToolId::HotSpot:
            return {canvas::Pointer::Cross, "|Click to set hot-spot position."};
        // These two share the look returned after the switch, as would a value outside the
        // enumerators. Having no default case lets the compiler warn when a new tool is not
        // listed.
        case canvas::ToolId::Select:
        case canvas::ToolId::Filler:
            break;
    }
    return {canvas::Pointer::Cross, "|Draw rectangular selection."};
}

}  // namespace kelvo::ui
