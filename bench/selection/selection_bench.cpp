#include <benchmark/benchmark.h>

#include "document/document.h"
#include "selection/selection_block.h"
#include "selection/selection_picture.h"
#include "side_by_side.h"

namespace kelvo::selection {
namespace {

// The largest format, 48 x 48 at 256 colours and zoom 8, opaque and grey.
document::Document largestDocument() {
    document::Document doc;
    doc.format.setDetail(2);
    const int size = doc.format.imageSize;
    std::vector<raster::Colour> palette(256);
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = raster::Colour(i * 0x010101);
    doc.picToUse = raster::Canvas(raster::Bitmap(size, size, 8, palette));
    doc.picToUse.bitmap().fill(0x808080);
    doc.picMask = raster::Canvas(raster::Bitmap(size, size, 1));
    return doc;
}

// A memset of a view of the document's size: the machine's limit for writing it once.
class ViewMemset {
  public:
    explicit ViewMemset(const document::Document& doc)
        : view_(doc.format.viewSize, doc.format.viewSize, 24) {}
    void operator()() {
        bench::memsetOf(view_.colours().data(), view_.colours().size() * sizeof(raster::Colour));
    }

  private:
    raster::Bitmap view_;
};

// One step of dragging the whole image: the selection image composed again and the
// preview refreshed, beside a memset of the view.
void BM_DragStepOfTheWholeImage(benchmark::State& state) {
    document::Document doc = largestDocument();
    const raster::Bitmap view(doc.format.viewSize, doc.format.viewSize, 24);
    FloatingSelection floating = liftBlock(doc, doc.picToUse.bitmap().bounds());
    bench::sideBySide(
        state,
        [&] {
            floating.selX = floating.selX == 0 ? 1 : 0;
            benchmark::DoNotOptimize(
                composeSelectionPicture(view, floating, doc.format, SelectionGrid::Drag));
            benchmark::DoNotOptimize(previewWithSelection(doc, floating, 0xFFFFFF));
        },
        ViewMemset(doc));
}
BENCHMARK(BM_DragStepOfTheWholeImage)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Lifting the whole image and stamping it back, as a release and a commit do, beside a
// memset of the view.
void BM_LiftAndStampTheWholeImage(benchmark::State& state) {
    document::Document doc = largestDocument();
    bench::sideBySide(
        state,
        [&] {
            const FloatingSelection floating = liftBlock(doc, doc.picToUse.bitmap().bounds());
            stampSelection(doc, floating);
        },
        ViewMemset(doc));
}
BENCHMARK(BM_LiftAndStampTheWholeImage)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvo::selection
