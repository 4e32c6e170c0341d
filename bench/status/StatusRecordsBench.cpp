// What a received status report costs: the wire bytes of a CCorvanMirelStatus turned into the
// current record (through a fresh record, or in place), against copying the same 3200 bytes as
// they are.

#include "status/CCorvanMirelStatus.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// Made by the record's own ToWire, so the decoding benchmarks start from bytes in the layout that
// FromWire and AssignFromWire read.
std::array<BYTE, CCorvanMirelStatus::WireSize> ReportBytes() {
    CCorvanMirelStatus record;
    record.running = 1;
    record.flow = 0.25f;
    record.pressure = 2400.0f;
    record.SetStatusInfo("Running");
    return record.ToWire();
}

void BM_RecordFromWire(benchmark::State& state) {
    const auto bytes = ReportBytes();
    CCorvanMirelStatus current;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        // Two steps are timed: decoding into a new record, then assigning that record to current.
        // When FromWire yields nothing, current keeps its previous contents.
        if (const auto record = CCorvanMirelStatus::FromWire(bytes.data(), bytes.size()))
            current = *record;
        benchmark::DoNotOptimize(&current);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecordFromWire);

void BM_RecordAssignFromWire(benchmark::State& state) {
    const auto bytes = ReportBytes();
    CCorvanMirelStatus current;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        // Decodes straight into the long-lived record, so the difference from BM_RecordFromWire is
        // the cost of the temporary and its assignment.
        current.AssignFromWire(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(&current);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecordAssignFromWire);

void BM_RecordToWire(benchmark::State& state) {
    CCorvanMirelStatus record;
    record.SetStatusInfo("Running");
    // One block is reused for every iteration, which keeps its zero-filling out of the measured
    // time.
    std::array<BYTE, CCorvanMirelStatus::WireSize> block{};
    for (auto _ : state) {
        record.WriteWire(block);
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecordToWire);

// The lower bound for the others: the same number of bytes moved without interpreting a single
// field.
void BM_PlainCopy3200(benchmark::State& state) {
    const auto bytes = ReportBytes();
    std::array<BYTE, CCorvanMirelStatus::WireSize> target{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopy3200);

} // namespace
