// One poll of the status dialog bar: the twelve items it reads from "GLOBAL_STATUS_INLET" and the two
// numbered status items, read from the shared blocks, against the same values copied from a plain
// struct. The ratio of the two times is the cost of sharing.

#include "host/sharedstatus/CShareMem.h"
#include "host/sharedstatus/GlobalStatusInletLayout.h"
#include "host/sharedstatus/GlobalStatusInletWriter.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/base/SessionScope.h"

#include <benchmark/benchmark.h>
#include <string>
#include <unistd.h>

namespace {

using Layout = GlobalStatusInletLayout;

// The target of both polls: ten numbers and two texts from the shared block, then the two status
// items. It holds no pointers, so the plain benchmark copies it with one assignment, both text
// buffers in full however short their texts are.
struct PolledValues {
    int errorState = 0;
    int notReadyState = 0;
    float runTime = 0.0f;
    float flow = 0.0f;
    float auxiliaryFlow = 0.0f;
    float pressure = 0.0f;
    float auxiliaryPressure = 0.0f;
    float percentA = 0.0f;
    float percentB = 0.0f;
    float percentC = 0.0f;
    char notReadyText[Layout::TextSize] = {};
    char errorText[Layout::TextSize] = {};
    float retentionTime = 0.0f;
    int operateColour = 0;
};

// Moves the process into a session of the benchmark's own before any block is named.
struct BenchmarkSession {
    // The process id in the name keeps two runs at the same time from sharing blocks.
    BenchmarkSession() { SessionScope::SetName("bench-host-" + std::to_string(getpid())); }
};

// A writer with realistic values.
class PublishedStatus {
public:
    // Publishes once, before any timing; the polls then read values that stand still. PercentC is
    // the one polled item that is not set here.
    PublishedStatus() {
        m_writer.SetInteger(Layout::ErrorState, 1);
        m_writer.SetInteger(Layout::NotReadyState, 2);
        m_writer.SetText(Layout::ErrorText, "");
        m_writer.SetText(Layout::NotReadyText, "Column temperature not reached");
        m_writer.SetFloat(Layout::RunTime, 12.34f);
        m_writer.SetFloat(Layout::PumpFlow, 250.0f);
        m_writer.SetFloat(Layout::AuxiliaryPumpFlow, 5.0f);
        m_writer.SetFloat(Layout::PumpPressure, 1520.0f);
        m_writer.SetFloat(Layout::AuxiliaryPumpPressure, 310.0f);
        m_writer.SetFloat(Layout::PercentA, 60.0f);
        m_writer.SetFloat(Layout::PercentB, 40.0f);
        // These two do not go through m_writer but through the numbered status items, which is why
        // the destructor removes them separately.
        OrvStatusSetFloat(OrvStatusItems::RetentionTime, 3.21f);
        OrvStatusSetInt(OrvStatusItems::OperateColour, 1);
    }
    ~PublishedStatus() { OrvStatusItems(CShareMem::Access::Write).Remove(); }

private:
    // Must stay above m_writer: members are constructed in the order of declaration, and the
    // writer would otherwise be made under the process's former session name.
    BenchmarkSession m_session;
    GlobalStatusInletWriter m_writer;
};

// The first twelve reads go through the block given, the texts with the size of their buffers as
// the limit; the last two do not use the block at all and find the status items by number.
void PollSharedBlocks(CShareMem& block, PolledValues& values) {
    block.GetValue(Layout::ErrorState, values.errorState);
    block.GetValue(Layout::NotReadyState, values.notReadyState);
    block.GetValue(Layout::RunTime, values.runTime);
    block.GetValue(Layout::PumpFlow, values.flow);
    block.GetValue(Layout::AuxiliaryPumpFlow, values.auxiliaryFlow);
    block.GetValue(Layout::PumpPressure, values.pressure);
    block.GetValue(Layout::AuxiliaryPumpPressure, values.auxiliaryPressure);
    block.GetValue(Layout::PercentA, values.percentA);
    block.GetValue(Layout::PercentB, values.percentB);
    block.GetValue(Layout::PercentC, values.percentC);
    block.GetValue(Layout::NotReadyText, values.notReadyText, Layout::TextSize);
    block.GetValue(Layout::ErrorText, values.errorText, Layout::TextSize);
    OrvStatusGetFloat(OrvStatusItems::RetentionTime, &values.retentionTime);
    OrvStatusGetInt(OrvStatusItems::OperateColour, &values.operateColour);
}

void BM_StatusBarPollFromSharedBlocks(benchmark::State& state) {
    PublishedStatus status;
    // Opened after status, so the session name is set and the values are published by then. The
    // layout is declared on the reader before its first poll.
    CShareMem reader(Layout::BlockName, Layout::DataSize, Layout::MaxItems);
    Layout::Declare(reader);
    PolledValues values;
    for (auto _ : state) {
        PollSharedBlocks(reader, values);
        benchmark::DoNotOptimize(values);
    }
    // Checks one value from each source: notReadyState comes from the block and operateColour from
    // the status items. Both start at 0 in PolledValues, so a poll that reached nothing cannot
    // pass as a fast one.
    if (values.operateColour != 1 || values.notReadyState != 2)
        state.SkipWithError("the poll did not read the published values");
}
BENCHMARK(BM_StatusBarPollFromSharedBlocks);

// The fields left unset stay zero, which does not matter for the time: the assignment copies the
// same number of bytes whatever they hold.
void BM_StatusBarPollFromPlainStruct(benchmark::State& state) {
    PolledValues source;
    source.errorState = 1;
    source.notReadyState = 2;
    source.runTime = 12.34f;
    source.flow = 250.0f;
    PolledValues values;
    for (auto _ : state) {
        // Makes the compiler treat source as possibly changed, so it can neither fold the copy
        // into constants nor move it out of the loop.
        benchmark::DoNotOptimize(source);
        values = source;
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_StatusBarPollFromPlainStruct);

} // namespace
