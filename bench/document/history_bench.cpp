// The memory of a long undo history and the time of one undo, on a 48x48 256-colour
// document, with a copy of the document's two bitmaps as the reference.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstring>
#include <random>

#include "document/edit_history.h"

namespace {

using namespace kelvo;

document::Document blankDocument() {
    document::Document doc;
    doc.format.setDetail(2);
    std::vector<raster::Colour> palette(256);
    for (std::size_t i = 0; i < 256; ++i) palette[i] = raster::rgb(std::uint8_t(i), 0, 0);
    doc.picToUse.setBitmap(raster::Bitmap(48, 48, 8, palette));
    doc.picMask.setBitmap(raster::Bitmap(48, 48, 1));
    doc.picMask.bitmap().fill(raster::kWhite);
    return doc;
}

// A pencil stroke of three segments between random cells of a `span`-cell square at a
// random place, in a random colour, opaque.
void stroke(document::Document& doc, std::mt19937& random, int span) {
    std::uniform_int_distribution<int> corner(0, 48 - span);
    const int left = corner(random);
    const int top = corner(random);
    std::uniform_int_distribution<int> cell(0, span - 1);
    const raster::Colour colour = doc.picToUse.bitmap().palette()[std::size_t(random() % 256)];
    doc.picToUse.pen() = {colour, raster::PenMode::Copy, 1};
    doc.picMask.pen() = {raster::kBlack, raster::PenMode::Copy, 1};
    const raster::Point start{left + cell(random), top + cell(random)};
    doc.picToUse.moveTo(start);
    doc.picMask.moveTo(start);
    for (int i = 0; i < 3; ++i) {
        const raster::Point to{left + cell(random), top + cell(random)};
        doc.picToUse.lineTo(to);
        doc.picMask.lineTo(to);
    }
}

void recordStrokes(document::Document& doc, document::EditHistory& history, int count, int span) {
    std::mt19937 random(7);
    for (int i = 0; i < count; ++i) {
        history.begin(doc);
        stroke(doc, random, span);
        history.end(doc, "Pencil");
    }
}

double heapInUse() {
    return double(mallinfo2().uordblks);
}

void MemoryOf1000Strokes(benchmark::State& state) {
    for (auto _ : state) {
        document::Document doc = blankDocument();
        const double heapBefore = heapInUse();
        document::EditHistory history;
        recordStrokes(doc, history, 1000, int(state.range(0)));
        state.counters["heap_bytes"] = heapInUse() - heapBefore;
        state.counters["history_bytes"] = double(history.bytes());
        state.counters["document_bitmaps_bytes"] = 2.0 * 48 * 48;
        // What a history keeping both bitmaps whole for every step would hold.
        state.counters["figure_bytes"] = heapInUse() - heapBefore;
        state.counters["reference_bytes"] = 1000 * 2.0 * 48 * 48;
        state.counters["ratio"] =
            state.counters["figure_bytes"] / state.counters["reference_bytes"];
    }
}
BENCHMARK(MemoryOf1000Strokes)
    ->ArgName("span")
    ->Arg(12)
    ->Arg(48)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

template <typename Work>
double nanosecondsPerRun(int runs, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) work();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

// One undo and one redo of a stroke at the top of a 1000-stroke history; the reference
// copies the document's colour and mask bitmaps.
void UndoOfOneStroke(benchmark::State& state) {
    document::Document doc = blankDocument();
    document::EditHistory history;
    recordStrokes(doc, history, 1000, 48);
    std::vector<std::uint8_t> copy(2 * 48 * 48);
    const auto copyBitmaps = [&] {
        std::memcpy(copy.data(), doc.picToUse.bitmap().indices().data(), 48 * 48);
        std::memcpy(copy.data() + 48 * 48, doc.picMask.bitmap().indices().data(), 48 * 48);
        benchmark::ClobberMemory();
    };
    for (auto _ : state) {
        history.undo(doc);
        history.redo(doc);
    }
    const double undo = nanosecondsPerRun(100000,
                                          [&] {
                                              history.undo(doc);
                                              history.redo(doc);
                                          }) /
                        2;
    const double reference = nanosecondsPerRun(100000, copyBitmaps);
    state.counters["figure_us"] = undo / 1e3;
    state.counters["reference_us"] = reference / 1e3;
    state.counters["ratio"] = undo / reference;
}
BENCHMARK(UndoOfOneStroke)->Unit(benchmark::kNanosecond);

}  // namespace
