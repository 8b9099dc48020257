#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "canvas/canvas_controller.h"
#include "canvas/tool_host.h"
#include "document/edit_steps.h"

namespace kelvo::canvas::testing {

inline constexpr raster::Colour kRed = raster::rgb(255, 0, 0);
inline constexpr raster::Colour kGreen = raster::rgb(0, 255, 0);
inline constexpr raster::Colour kBlue = raster::rgb(0, 0, 255);
inline constexpr raster::Colour kGrey = raster::rgb(128, 128, 128);

// Every call the tools make on their window, in order, as text.
class RecordingHost : public ToolHost {
  public:
    void CommitSelection() override { calls.push_back("CommitSelection"); }
    void dropSelection() override { calls.push_back("dropSelection"); }
    void liftSelection(raster::Rect block) override {
        calls.push_back("liftSelection " + std::to_string(block.left) + "," +
                        std::to_string(block.top) + " " + std::to_string(block.width()) + "x" +
                        std::to_string(block.height()));
    }
    void setViewHint(const std::string& hint) override { calls.push_back("hint " + hint); }
    void setCellStatus(const std::string& text) override { calls.push_back("status " + text); }
    void beginText() override { calls.push_back("beginText"); }
    void RenderText() override { calls.push_back("RenderText"); }

    std::vector<std::string> calls;
};

// Each report of the document's changes, among the host's calls: "report" and the kinds.
// The reports of the pointer going over another cell alone are counted apart.
class ReportRecorder : public document::ChangeListener {
  public:
    explicit ReportRecorder(std::vector<std::string>& calls) : calls_(calls) {}
    void documentChanged(const document::Changes& changes) override;

    int cellReports = 0;

  private:
    std::vector<std::string>& calls_;
};

// A document of one format built in memory, with its view, paints and a controller.
// Its colour bitmap starts black and its mask white; the view starts grey.
class ToolDesk {
  public:
    explicit ToolDesk(int detail, ToolId tool = ToolId::Pencil);
    ToolDesk(const ToolDesk&) = delete;
    ToolDesk& operator=(const ToolDesk&) = delete;

    int zoom() const { return doc.format.zoom; }
    // The image made opaque in one colour, for paints that make pixels transparent.
    void fillOpaque(raster::Colour colour);

    // Events at a view position inside `cell` (its far corner, to show the truncation).
    void press(MouseButton button, raster::Point cell, bool shift = false);
    void move(raster::Point cell, bool shift = false);
    void release(bool shift = false) { controller.release(shift); }

    document::Document doc;
    document::EditHistory history;
    document::ChangeReport changes{doc, steps};
    document::EditSteps steps{doc, history, changes, [](const document::EditStep&) {}};
    raster::Canvas view;
    colours::Paints paints;
    MouseState mouse;
    EditorState editor;
    RecordingHost host;
    ReportRecorder reports{host.calls};
    CanvasController controller;

  private:
    int viewPosition(int cell) const;
};

using Cells = std::set<std::pair<int, int>>;

// The pixels of `bitmap` that hold `colour`.
Cells cellsOf(const raster::Bitmap& bitmap, raster::Colour colour);
// The pixels where two bitmaps of one size differ.
Cells differing(const raster::Bitmap& a, const raster::Bitmap& b);
// The view pixels of one image cell.
Cells viewSquare(raster::Point cell, int zoom);

}  // namespace kelvo::canvas::testing
