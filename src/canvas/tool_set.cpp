/*
 * Makes one instance of each tool listed in kTools when a set is constructed, and answers lookups
 * by id from that map. An id without a row gets the set's NoTool, so a lookup gives a usable tool
 * for whatever id it receives.
 */
#include "canvas/tool_set.h"

namespace kelvo::canvas {

// Each tool's file makes it.
std::unique_ptr<Tool> makeSelectTool();
std::unique_ptr<Tool> makeTextTool();
std::unique_ptr<Tool> makeLineTool();
std::unique_ptr<Tool> makePencilTool();
std::unique_ptr<Tool> makePickerTool();
std::unique_ptr<Tool> makeHotSpotTool();

namespace {

struct ToolRow {
    ToolId id;
    std::unique_ptr<Tool> (*make)();
};

constexpr ToolRow kTools[] = {
    {ToolId::Select, makeSelectTool},       {ToolId::Text, makeTextTool},
    {ToolId::Line, makeLineTool},           {ToolId::Pencil, makePencilTool},
    {ToolId::ColourPicker, makePickerTool}, {ToolId::HotSpot, makeHotSpotTool},
};

class NoTool final : public Tool {
  public:
    void press(const ToolContext&) override {}
    Pointer pointer() const override { return Pointer::Cross; }
    const char* hint() const override { return "|Draw rectangular selection."; }
};

}  // namespace

ToolSet::ToolSet() : none_(std::make_unique<NoTool>()) {
    for (const ToolRow& row : kTools) tools_.emplace(row.id, row.make());
}

Tool& ToolSet::tool(ToolId id) const {
    // find() and not operator[], which would insert a null tool for an unknown id and can't be
    // used in a const method.
    const auto found = tools_.find(id);
    return found == tools_.end() ? *none_ : *found->second;
}

}  // namespace kelvo::canvas
