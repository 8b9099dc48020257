#include <gtest/gtest.h>

#include <set>

#include "canvas/tool_set.h"

namespace kelvo::canvas {
namespace {

// The tool bar and the keys are built from these: each tool once, in its number's place,
// each key once, and only the filler not offered.
TEST(ToolSet, DescribesEveryToolOnceInTheOrderOfItsNumber) {
    const std::vector<ToolDescription>& described = ToolSet::descriptions();
    ASSERT_EQ(described.size(), 7u);
    std::set<char> keys;
    for (std::size_t i = 0; i < described.size(); ++i) {
        const ToolDescription& tool = described[i];
        EXPECT_EQ(int(tool.id), int(i));
        EXPECT_EQ(tool.offered, tool.id != ToolId::Filler) << tool.hint;
        EXPECT_EQ(tool.key == 0, tool.id == ToolId::Filler) << tool.hint;
        if (tool.key) {
            EXPECT_TRUE(keys.insert(tool.key).second) << tool.hint;
        }
    }
    const ToolSet tools;
    for (const ToolDescription& tool : described)
        EXPECT_EQ(tools.tool(tool.id).description().id, tool.id);
}

}  // namespace
}  // namespace kelvo::canvas
