/*
 * Builds one window's tools by calling each maker in a table, sorts them by id and finds them
 * again by that id. The sorted order is what all() hands out and what descriptions() keeps, so the
 * table's order would count only between equal ids.
 */
#include "canvas/tool_set.h"

#include <algorithm>

namespace kelvo::canvas {

// Each tool's file makes it; a new tool is its file and its line here.
std::unique_ptr<Tool> makeSelectTool();
std::unique_ptr<Tool> makeTextTool();
std::unique_ptr<Tool> makeLineTool();
std::unique_ptr<Tool> makePencilTool();
std::unique_ptr<Tool> makeFillerTool();
std::unique_ptr<Tool> makePickerTool();
std::unique_ptr<Tool> makeHotSpotTool();

namespace {

constexpr std::unique_ptr<Tool> (*kMakers[])() = {
    makeSelectTool, makeTextTool,   makeLineTool,    makePencilTool,
    makeFillerTool, makePickerTool, makeHotSpotTool,
};

}  // namespace

ToolSet::ToolSet() {
    for (const auto make : kMakers) tools_.push_back(make());
    std::stable_sort(tools_.begin(), tools_.end(), [](const auto& a, const auto& b) {
        return a->description().id < b->description().id;
    });
}

Tool& ToolSet::tool(ToolId id) const {
    const auto found = std::find_if(tools_.begin(), tools_.end(),
                                    [id](const auto& t) { return t->description().id == id; });
    // An id that no tool has gives the first tool, the one with the lowest id.
    return found == tools_.end() ? *tools_.front() : **found;
}

const std::vector<ToolDescription>& ToolSet::descriptions() {
    // Made on the first call from a temporary set, which is gone once its descriptions are stored.
    static const std::vector<ToolDescription> described = [] {
        const ToolSet tools;
        std::vector<ToolDescription> all;
        for (const auto& tool : tools.all()) all.push_back(tool->description());
        return all;
    }();
    return described;
}

}  // namespace kelvo::canvas
