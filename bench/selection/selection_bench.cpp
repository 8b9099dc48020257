#include <benchmark/benchmark.h>

#include "document/document.h"
#include "selection/selection_block.h"
#include "selection/selection_picture.h"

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

// One step of dragging the whole image: the selection image composed again and the
// preview refreshed.
void BM_DragStepOfTheWholeImage(benchmark::State& state) {
    document::Document doc = largestDocument();
    const raster::Bitmap view(doc.format.viewSize, doc.format.viewSize, 24);
    FloatingSelection floating = liftBlock(doc, doc.picToUse.bitmap().bounds());
    for (auto _ : state) {
        floating.selX = floating.selX == 0 ? 1 : 0;
        benchmark::DoNotOptimize(
            composeSelectionPicture(view, floating, doc.format, SelectionGrid::Drag));
        benchmark::DoNotOptimize(previewWithSelection(doc, floating, 0xFFFFFF));
    }
}
BENCHMARK(BM_DragStepOfTheWholeImage);

// Lifting the whole image and stamping it back, as a release and a commit do.
void BM_LiftAndStampTheWholeImage(benchmark::State& state) {
    document::Document doc = largestDocument();
    for (auto _ : state) {
        const FloatingSelection floating = liftBlock(doc, doc.picToUse.bitmap().bounds());
        stampSelection(doc, floating);
    }
}
BENCHMARK(BM_LiftAndStampTheWholeImage);

}  // namespace
}  // namespace kelvo::selection
