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

}  // namespace
