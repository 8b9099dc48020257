#include "document/ui/tool_cursors.h"

namespace kelvo::ui {

ToolLook toolLook(canvas::ToolId tool) {
    switch (tool) {
        case canvas::ToolId::Text:
            return {Qt::ArrowCursor, 0, "|Click to position text."};
        case canvas::ToolId::Line:
            return {Qt::CrossCursor, 0, "|Draw straight line."};
        case canvas::ToolId::Pencil:
            return {Qt::ArrowCursor, 3, "|Freehand line"};
        case canvas::ToolId::ColourPicker:
            return {Qt::ArrowCursor, 5, "|Click to pick color from canvas."};
        case canvas::ToolId::HotSpot:
            return {Qt::CrossCursor, 0, "|Click to set hot-spot position."};
        case canvas::ToolId::Select:
        case canvas::ToolId::Filler:
            break;
    }
    return {Qt::CrossCursor, 0, "|Draw rectangular selection."};
}

}  // namespace kelvo::ui
