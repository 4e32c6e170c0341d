// How many status reports a second the host takes from the simulated kernel with its status view and
// dialog bar shown, while a method runs: each report steps the LC, publishes the record (copy-data to
// the status view, which refreshes its pages and the command menus), the shared block and the status
// items; the clock moves on one millisecond per report, so the dialog bar polls and the views repaint
// at their own pace. "left_over" counts the messages still queued after each report has been handled:
// zero means no backlog builds up.

#include "HostUnderBench.h"

#include <benchmark/benchmark.h>

namespace {

void ReportStatus(benchmark::State& state, bool withPresentation) {
    HostUnderBench host(HostUnderBench::Clock::Virtual, withPresentation, 1000);
    if (!host.IsReady()) {
        state.SkipWithError(host.Error().c_str());
        return;
    }
    host.Kernel().Tick();
    long leftOver = 0;
    for (auto _ : state)
        leftOver += host.ReportOnce();
    state.SetItemsProcessed(state.iterations());
    state.counters["left_over"] = benchmark::Counter(static_cast<double>(leftOver));
}

void BM_StatusReportsToTheShownViews(benchmark::State& state) {
    ReportStatus(state, false);
}

void BM_StatusReportsDrawnOffscreen(benchmark::State& state) {
    ReportStatus(state, true);
}

} // namespace

BENCHMARK(BM_StatusReportsToTheShownViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusReportsDrawnOffscreen)->Unit(benchmark::kMicrosecond);
