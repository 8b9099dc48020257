#include <benchmark/benchmark.h>

#include "raster/blit.h"
#include "raster/canvas.h"
#include "side_by_side.h"

namespace kelvo::raster {
namespace {

constexpr int kImage = 48;
constexpr int kView = 384;

// Sets one pixel in three, shifted by one on each row: (0,0), (3,0), then (2,1).
Bitmap checkerMask() {
    Bitmap mask(kImage, kImage, 1);
    for (int y = 0; y < kImage; ++y)
        for (int x = 0; x < kImage; ++x) mask.setIndex(x, y, std::uint8_t((x + y) % 3 == 0));
    return mask;
}

Bitmap colourImage() {
    std::vector<Colour> palette;
    for (Colour i = 0; i < 256; ++i) palette.push_back(i * 0x010203 & kWhite);
    Bitmap image(kImage, kImage, 8, palette);
    for (int y = 0; y < kImage; ++y)
        for (int x = 0; x < kImage; ++x) image.setIndex(x, y, std::uint8_t(x * 7 + y * 13));
    // The cast wraps indices modulo 256: the far corner gives 47 * 7 + 47 * 13 = 940, stored as
    // 172.
    return image;
}

// A memset of the view's pixels: the machine's limit for writing the view once.
void memsetOf(Bitmap& view) {
    bench::memsetOf(view.colours().data(), view.colours().size() * sizeof(Colour));
}

// The view's redraw: background, the mask ANDed and the colour bitmap ORed over it, beside
// a memset of the view.
void BM_ViewRedraw(benchmark::State& state) {
    const Bitmap mask = checkerMask();
    const Bitmap image = colourImage();
    Bitmap view(kView, kView, 24);
    Bitmap scratch(kView, kView, 24);
    bench::sideBySide(
        state,
        [&] {
            view.fill(rgb(0x80, 0x80, 0));
            stretch(view, mask, Rop::And);
            stretch(view, image, Rop::Or);
            benchmark::DoNotOptimize(view.colours().data());
        },
        [&] { memsetOf(scratch); });
}
BENCHMARK(BM_ViewRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A line tool's band across the whole view, drawn with the inverting pen, beside a memset
// of the view.
void BM_InvertingBand(benchmark::State& state) {
    Canvas view(Bitmap(kView, kView, 24));
    view.pen() = {kBlack, PenMode::Not, 10};
    Bitmap scratch(kView, kView, 24);
    bench::sideBySide(
        state,
        [&] {
            view.moveTo({5, 5});
            view.lineTo({kView - 5, kView - 45});
            benchmark::DoNotOptimize(view.takeDirty());
        },
        [&] { memsetOf(scratch); });
}
BENCHMARK(BM_InvertingBand)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvo::raster
