#pragma once

#include <memory>
#include <vector>

#include "canvas/editor_state.h"
#include "canvas/tool.h"

namespace kelvo::canvas {

// Every tool once, for one document window, so each tool's drag state is its window's own.
class ToolSet {
  public:
    ToolSet();
    Tool& tool(ToolId id) const;
    // Every tool, in the order of their numbers: the tool bar's order.
    const std::vector<std::unique_ptr<Tool>>& all() const { return tools_; }
    // The descriptions of every tool in that order, for what has no document window.
    static const std::vector<ToolDescription>& descriptions();

  private:
    std::vector<std::unique_ptr<Tool>> tools_;
};

}  // namespace kelvo::canvas
