#pragma once

// A figure and its reference timed alternately in one run, so that both see the same
// machine; the report takes medians, as the machine is shared and noisy.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace kelvo::bench {

inline double median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration runs `figure` and then `reference`; each of them stands for `figureUnits`
// and `referenceUnits` of what the counters report (moves of a drag, say). The benchmark's
// time is the figure's; figure_us, reference_us and ratio are per unit, from the medians.
// Register with UseManualTime().
template <class Figure, class Reference>
void sideBySide(benchmark::State& state, Figure&& figure, Reference&& reference,
                double figureUnits = 1, double referenceUnits = 1) {
    std::vector<double> figures, references;
    for (auto _ : state) {
        const double f = secondsOf(figure);
        state.SetIterationTime(f);
        figures.push_back(f / figureUnits);
        references.push_back(secondsOf(reference) / referenceUnits);
    }
    const double f = median(figures), r = median(references);
    state.counters["figure_us"] = f * 1e6;
    state.counters["reference_us"] = r * 1e6;
    state.counters["ratio"] = r > 0 ? f / r : 0;
}

// A memset of `bytes` at `data`, kept by the compiler.
inline void memsetOf(void* data, std::size_t bytes) {
    std::memset(data, 0xFF, bytes);
    benchmark::ClobberMemory();
}

}  // namespace kelvo::bench
