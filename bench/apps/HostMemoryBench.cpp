// The host's memory over a long run: the module, the status view and the dialog bar shown, the
// simulated kernel in the same process reporting ten times a second on the virtual clock, for a
// simulated day (the argument, in hours). After the first simulated hour (the warm-up) nothing should
// grow: "blocks_growth" counts the heap blocks held at the end beyond those held after the warm-up,
// "rss_growth_kb" the resident memory gained meanwhile, "largest_blocks_growth" the most seen at any
// of the hourly looks.

#include "HostUnderBench.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualClock.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <unistd.h>

namespace {

std::atomic<long> liveBlocks{0};

void* Allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void Release(void* block) noexcept {
    if (block == nullptr)
        return;
    liveBlocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

constexpr int ReportMilliseconds = 100;
constexpr int ReportsPerHour = 3600 * 1000 / ReportMilliseconds;

void BM_HostMemoryOverASimulatedDay(benchmark::State& state) {
    HostUnderBench host(HostUnderBench::Clock::Virtual, false, ReportMilliseconds);
    if (!host.IsReady()) {
        state.SkipWithError(host.Error().c_str());
        return;
    }
    CWindowSession& session = CWindowSession::Current();
    const int reportsBefore = host.Kernel().Publisher().ReportCount();
    const auto hours = static_cast<int>(state.range(0));
    long blocksAfterWarmUp = 0;
    long residentAfterWarmUp = 0;
    long largestGrowth = 0;
    long blocksAtEnd = 0;
    long residentAtEnd = 0;
    for (auto _ : state) {
        for (int hour = 0; hour < hours; ++hour) {
            for (int report = 0; report < ReportsPerHour; ++report) {
                host.Virtual()->Advance(ReportMilliseconds);
                session.DispatchPending();
            }
            const long blocks = liveBlocks.load();
            if (hour == 0) {
                blocksAfterWarmUp = blocks;
                residentAfterWarmUp = ResidentKilobytes();
            }
            largestGrowth = std::max(largestGrowth, blocks - blocksAfterWarmUp);
            blocksAtEnd = blocks;
            residentAtEnd = ResidentKilobytes();
        }
    }
    state.counters["reports"] =
        benchmark::Counter(static_cast<double>(host.Kernel().Publisher().ReportCount() - reportsBefore));
    state.counters["blocks_after_warm_up"] = benchmark::Counter(static_cast<double>(blocksAfterWarmUp));
    state.counters["blocks_growth"] =
        benchmark::Counter(static_cast<double>(blocksAtEnd - blocksAfterWarmUp));
    state.counters["largest_blocks_growth"] = benchmark::Counter(static_cast<double>(largestGrowth));
    state.counters["rss_growth_kb"] =
        benchmark::Counter(static_cast<double>(residentAtEnd - residentAfterWarmUp));
}

} // namespace

// Every heap block of the process is counted, whichever library asks for it.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}

BENCHMARK(BM_HostMemoryOverASimulatedDay)->Arg(24)->Iterations(1)->Unit(benchmark::kSecond);
