// Numoral benchmarks — the cost of one change of the entry field in the core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numoral/refresh.h"

namespace {

// Every value in turn, as the spin buttons or typing would produce them.
void ComputeChangeOverAllValues(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int v = 0; v <= 79999; ++v) texts.push_back(std::to_string(v));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numoral::ComputeChange(texts[i]));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(ComputeChangeOverAllValues);

// A pasted megabyte of digits: every row is computed whole.
void ComputeChangeOfOneMebibyte(benchmark::State& state) {
    const std::string text = std::string(1 << 20, '0') + "1987";
    for (auto _ : state) benchmark::DoNotOptimize(numoral::ComputeChange(text));
}
BENCHMARK(ComputeChangeOfOneMebibyte)->Unit(benchmark::kMillisecond);

// A pasted run of nines, a number beyond 32 bits and so out of range: read in one pass,
// whatever its length, so the time grows in proportion to it.
void ComputeChangeBeyondThirtyTwoBits(benchmark::State& state) {
    const std::string text(static_cast<size_t>(state.range(0)), '9');
    for (auto _ : state) benchmark::DoNotOptimize(numoral::ComputeChange(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ComputeChangeBeyondThirtyTwoBits)
    ->RangeMultiplier(32)
    ->Range(32, 1 << 20)
    ->Complexity(benchmark::oN);

}  // namespace
