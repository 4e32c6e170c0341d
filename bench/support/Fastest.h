#pragma once
// Ratios between two benchmarks are read from their fastest of several repetitions in one run: on a
// shared machine the median moves with whatever else runs, the fastest far less.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

// BENCHMARK(X)->Apply(RepeatedForFastest) adds "X_fastest" to the mean, median and spread.
inline void RepeatedForFastest(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(7)->ReportAggregatesOnly(true)->ComputeStatistics(
        "fastest",
        [](const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); });
}
