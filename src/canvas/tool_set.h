#pragma once

#include <map>
#include <memory>

#include "canvas/editor_state.h"
#include "canvas/tool.h"

namespace kelvo::canvas {

// Every tool once, for one document window, so each tool's drag state is its window's own.
class ToolSet {
  public:
    ToolSet();
    // A tool id without a tool (the filler) gets one that does nothing.
    Tool& tool(ToolId id) const;

  private:
    std::map<ToolId, std::unique_ptr<Tool>> tools_;
    std::unique_ptr<Tool> none_;
};

}  // namespace kelvo::canvas
