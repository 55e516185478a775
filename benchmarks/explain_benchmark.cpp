// Numoral benchmarks — a row's explanation, made each time its tooltip is asked for.
#include <benchmark/benchmark.h>

#include "numoral/explain.h"
#include "numoral/rows.h"

namespace {

// One row of each way of explaining: signs written part by part (the dearest, as it
// writes every part again), places, the calendar count, typed digits.
constexpr const char* kControls[] = {"l2", "P62", "P42", "P27", "P22", "PB7", "P6"};

void ExplainRowAt79999(benchmark::State& state) {
    const numoral::NumeralRow& row = *numoral::FindRow(kControls[state.range(0)]);
    state.SetLabel(std::string(row.control));
    const numoral::Entry entry{"79999", 79999};
    for (auto _ : state) benchmark::DoNotOptimize(numoral::ExplainRow(row, entry));
}
BENCHMARK(ExplainRowAt79999)->DenseRange(0, std::size(kControls) - 1);

// Every row at once, as a tool printing every explanation does for one number.
void ExplainEveryRow(benchmark::State& state) {
    const numoral::Entry entry{"1987", 1987};
    for (auto _ : state) {
        for (const numoral::NumeralRow& row : numoral::AllRows())
            benchmark::DoNotOptimize(numoral::ExplainRow(row, entry));
    }
}
BENCHMARK(ExplainEveryRow);

}  // namespace
