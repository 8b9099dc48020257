/*
 * Builds the in-memory document, view and controller that the tool tests share, and turns cell
 * coordinates into the view positions the controller expects. Tests send events through the desk,
 * then compare bitmaps by means of pixel sets or read the texts that the host and the report
 * recorder add to one common log.
 */
#include "tool_desk.h"

namespace kelvo::canvas::testing {

namespace {

// Distinct colours with black, white and the primaries first, so painting them is exact.
std::vector<raster::Colour> testPalette(int bitCount) {
    std::vector<raster::Colour> palette = {raster::kBlack, raster::kWhite, kRed,   kGreen,
                                           kBlue,          kGrey,          0xFFFF, 0xFF00FF};
    const int count = 1 << bitCount;
    for (int i = int(palette.size()); i < count; ++i) {
        // With 16 colours the index is spread over the byte, so entry 8 has level 128 and entry 15
        // level 240. The green level wraps: 128 * 7 = 896 becomes 128.
        const auto level = std::uint8_t(bitCount == 4 ? i * 16 : i);
        palette.push_back(raster::rgb(level, std::uint8_t(level * 7), std::uint8_t(255 - level)));
    }
    return palette;
}

}  // namespace

void ReportRecorder::documentChanged(const document::Changes& changes) {
    using enum document::Change;
    // Only a report of the cell alone is counted here. Together with other kinds it is logged
    // below, where Cell has no name and does not show.
    if (changes == document::Changes{Cell}) {
        ++cellReports;
        return;
    }
    // The text follows this order, not the order of the changes, so tests can compare it as a
    // fixed string.
    const std::pair<document::Change, const char*> kinds[] = {
        {Pixels, "Pixels"}, {Mask, "Mask"},         {HotSpot, "HotSpot"},
        {Paints, "Paints"}, {Modified, "Modified"}, {Steps, "Steps"}};
    std::string call = "report";
    for (const auto& [kind, name] : kinds)
        if (changes.has(kind))
            call += std::string(" ") + name;
    calls_.push_back(call);
}

ToolDesk::ToolDesk(int detail, ToolId tool)
    : controller(ToolContext{doc, view, paints, mouse, editor, host}, steps, changes) {
    // The format comes first, as the sizes and depth of the bitmaps below are read from it.
    doc.format.setDetail(detail);
    const int size = doc.format.imageSize;
    const int bits = doc.format.bitCount;
    doc.picToUse = raster::Canvas(raster::Bitmap(size, size, bits, testPalette(bits)));
    doc.picToUse.bitmap().fill(raster::kBlack);
    doc.picMask = raster::Canvas(raster::Bitmap(size, size, 1));
    doc.picMask.bitmap().fill(raster::kWhite);
    view = raster::Canvas(raster::Bitmap(doc.format.viewSize, doc.format.viewSize, 24));
    view.bitmap().fill(kGrey);
    editor.tool = tool;
    editor.backColor = kGreen;
    paints = {kRed, kBlue, false, false};
    doc.loading = false;
    { const auto built = changes.scope(); }
    // Subscribing after the scope above has ended keeps the set-up out of the log, which tests
    // compare from its first entry.
    changes.subscribe(reports);
}

void ToolDesk::fillOpaque(raster::Colour colour) {
    doc.picToUse.bitmap().fill(colour);
    doc.picMask.bitmap().fill(raster::kBlack);
}

int ToolDesk::viewPosition(int cell) const {
    // At zoom 10, cell 3 becomes 39. A negative cell needs its other edge: -1 becomes -10, which
    // truncates back to -1, whereas -1 * 10 + 9 = -1 would truncate to cell 0.
    return cell < 0 ? cell * zoom() : cell * zoom() + zoom() - 1;
}

void ToolDesk::press(MouseButton button, raster::Point cell, bool shift) {
    controller.press(button, shift, viewPosition(cell.x), viewPosition(cell.y));
}

void ToolDesk::move(raster::Point cell, bool shift) {
    controller.move(shift, viewPosition(cell.x), viewPosition(cell.y));
}

Cells cellsOf(const raster::Bitmap& bitmap, raster::Colour colour) {
    Cells cells;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) == colour)
                cells.insert({x, y});
    return cells;
}

Cells differing(const raster::Bitmap& a, const raster::Bitmap& b) {
    // The loops use the size of `a`, so `b` must be at least as large.
    Cells cells;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                cells.insert({x, y});
    return cells;
}

Cells viewSquare(raster::Point cell, int zoom) {
    Cells cells;
    // The upper bounds are excluded: cell (2,1) at zoom 10 covers x 20 to 29 and y 10 to 19.
    for (int y = cell.y * zoom; y < (cell.y + 1) * zoom; ++y)
        for (int x = cell.x * zoom; x < (cell.x + 1) * zoom; ++x) cells.insert({x, y});
    return cells;
}

}  // namespace kelvo::canvas::testing
