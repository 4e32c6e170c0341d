// A status report through the status view, as the inlet kernel sends it: copy-data to the view's
// window. Into the current record alone (the extra-status message) against a memcpy of the record's
// 3200 bytes, and all the way to painted pages (the direct message, then the paints it asks for, on
// the host's own lamp and text controls) against that memcpy plus snprintf of the values the pages
// show.

#include "PageValueTexts.h"
#include "bench/support/Fastest.h"
#include "config/ConfigurationStore.h"
#include "host/controls/HostEmbeddedControls.h"
#include "host/framework/CGenericFrame.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "module/CorvanMirelModule.h"
#include "module/ModuleMessages.h"
#include "platform/frames/CWinApp.h"
#include "platform/frames/FrameConstants.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CCorvanMirelStatusView.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

CCorvanMirelStatus SampleRecord() {
    CCorvanMirelStatus status;
    status.running = 1;
    status.pumpOn = 1;
    status.time = 12.34f;
    status.flow = 0.3f;
    status.pressure = 2500.0f;
    status.columnTemperature = 35.5f;
    status.sampleTemperature = 4.0f;
    status.percentA = 60.0f;
    status.percentB = 40.0f;
    status.solventSelectValve = 2;
    status.SetStatusInfo("Running gradient");
    status.SetErrorInfo("No error");
    return status;
}

// The view in a host frame of a test session (in-memory registry, virtual clock), module started,
// with the shared-status items published as the inlet kernel publishes them (a reader that finds
// no block looks for it again at every read).
class Fixture {
public:
    Fixture() {
        OrvStatusSetInt(OrvStatusItems::ErrorState, 1);
        OrvStatusSetString(OrvStatusItems::ErrorText, "");
        OrvStatusSetInt(OrvStatusItems::NotReadyState, 1);
        OrvStatusSetString(OrvStatusItems::NotReadyText, "");
        CorvanMirelModule::Startup();
        SetGradientMode(2);
        frame->Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500));
        application.m_pMainWnd = frame;
        view = static_cast<CCorvanMirelStatusView*>(GetCorvanMirelStatusViewViewClass()->CreateObject());
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), frame,
                     AFX_IDW_PANE_FIRST);
        view->OnInitialUpdate();
        session.DispatchPending();
    }
    ~Fixture() {
        frame->DestroyWindow();
        application.m_pMainWnd = nullptr;
        CorvanMirelModule::Shutdown();
    }

    LRESULT Send(COPYDATASTRUCT& copyData) {
        return SendMessage(view->GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
    }

    TestSession session;
    const bool controlsRegistered = HostEmbeddedControls::Register();
    CWinApp application;
    CGenericFrame* frame = new CGenericFrame;
    CCorvanMirelStatusView* view = nullptr;
};

COPYDATASTRUCT CopyDataOf(UINT message, const std::array<BYTE, CCorvanMirelStatus::WireSize>& record) {
    COPYDATASTRUCT copyData;
    copyData.dwData = message;
    copyData.cbData = static_cast<DWORD>(record.size());
    copyData.lpData = const_cast<BYTE*>(record.data());
    return copyData;
}

void CopyDataIntoCurrentRecord(benchmark::State& state) {
    Fixture fixture;
    const auto record = SampleRecord().ToWire();
    COPYDATASTRUCT copyData = CopyDataOf(WM_CORVANMIREL_EXTRASTATUS, record);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Send(copyData));
        benchmark::ClobberMemory();
    }
    if (CCorvanMirelStatusView::CurrentStatus().pressure != 2500.0f)
        state.SkipWithError("the record did not arrive");
}
BENCHMARK(CopyDataIntoCurrentRecord)->Apply(RepeatedForFastest);

// A run in progress: time, flow, pressure and the percentages change from one report to the next,
// the lamps, valves and temperatures stay.
CCorvanMirelStatus NextRecord() {
    CCorvanMirelStatus status = SampleRecord();
    status.time = 12.35f;
    status.flow = 0.301f;
    status.pressure = 2510.0f;
    status.percentA = 59.5f;
    status.percentB = 40.5f;
    return status;
}

void CopyDataToPaintedPages(benchmark::State& state) {
    Fixture fixture;
    const std::array<std::array<BYTE, CCorvanMirelStatus::WireSize>, 2> records{SampleRecord().ToWire(),
                                                                                NextRecord().ToWire()};
    std::array<COPYDATASTRUCT, 2> copyData{CopyDataOf(WM_CORVANMIREL_EXTRASTATUS_DIRECT, records[0]),
                                           CopyDataOf(WM_CORVANMIREL_EXTRASTATUS_DIRECT, records[1])};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Send(copyData[next]));
        benchmark::DoNotOptimize(fixture.session.DispatchPending());
        benchmark::ClobberMemory();
        next = 1 - next;
    }
    const float pressure = CCorvanMirelStatusView::CurrentStatus().pressure;
    if (pressure != 2500.0f && pressure != 2510.0f)
        state.SkipWithError("the records did not arrive");
}
BENCHMARK(CopyDataToPaintedPages)->Apply(RepeatedForFastest);

void MemcpyOfTheRecord(benchmark::State& state) {
    const auto record = SampleRecord().ToWire();
    std::array<BYTE, CCorvanMirelStatus::WireSize> copy{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(record.data());
        std::memcpy(copy.data(), record.data(), record.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemcpyOfTheRecord)->Apply(RepeatedForFastest);

// What the solvent and valve pages show: ten numbers and four valve words.
void MemcpyAndSnprintfOfThePagesValues(benchmark::State& state) {
    const auto wire = SampleRecord().ToWire();
    std::array<BYTE, CCorvanMirelStatus::WireSize> copy{};
    CCorvanMirelStatus record = SampleRecord();
    std::array<ValueText, 14> texts{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(wire.data());
        std::memcpy(copy.data(), wire.data(), wire.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(&record);
        PrintSolventValues(record, texts.data());
        PrintValveValues(record, texts.data() + 10);
        benchmark::DoNotOptimize(texts.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemcpyAndSnprintfOfThePagesValues)->Apply(RepeatedForFastest);

} // namespace
