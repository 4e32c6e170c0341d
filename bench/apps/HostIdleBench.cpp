// The processor time the host takes while the LC is idle: the host with its views and dialog bar
// drawn offscreen, on the real clock, the kernel reporting five times a second, for a few seconds of
// wall time. "cpu_percent" is the process's processor time over the wall time (100 is one core).

#include "HostUnderBench.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

namespace {

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_IdleHost(benchmark::State& state) {
    HostUnderBench host(HostUnderBench::Clock::Real, true, 200);
    if (!host.IsReady()) {
        state.SkipWithError(host.Error().c_str());
        return;
    }
    double cpu = 0.0;
    double wall = 0.0;
    const int reportsBefore = host.Kernel().Publisher().ReportCount();
    for (auto _ : state) {
        const double cpuStart = ProcessSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(state.range(0)), &loop, &QEventLoop::quit);
        loop.exec();
        cpu += ProcessSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    state.counters["cpu_percent"] = benchmark::Counter(wall > 0.0 ? 100.0 * cpu / wall : 0.0);
    state.counters["reports"] =
        benchmark::Counter(static_cast<double>(host.Kernel().Publisher().ReportCount() - reportsBefore));
}

} // namespace

BENCHMARK(BM_IdleHost)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
