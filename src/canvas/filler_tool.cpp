#include <memory>

#include "canvas/tool.h"

namespace kelvo::canvas {

namespace {

// The tool bar keeps the filler's place and number, but its button stays disabled, so it is
// never the current tool.
class FillerTool final : public Tool {
  public:
    const ToolDescription& description() const override {
        static constexpr ToolDescription kFiller{
            .id = ToolId::Filler,
            .name = QT_TRANSLATE_NOOP("Tools", "Filler"),
            .purpose = QT_TRANSLATE_NOOP("Tools",
                                         "Fills an area with a paint; not offered in this version"),
            .glyph = "filler",
            .hint = QT_TRANSLATE_NOOP("Tools", "Filler"),
            .key = 0,
            .pointer = Pointer::Cross,
            .viewHint = "",
            .stepName = QT_TRANSLATE_NOOP("Steps", "change"),
            .offered = false,
        };
        return kFiller;
    }
    void press(const ToolContext&) override {}
};

}  // namespace

std::unique_ptr<Tool> makeFillerTool() {
    return std::make_unique<FillerTool>();
}

}  // namespace kelvo::canvas
