// One refresh of the solvent status page as the status view does it (the record into the page, then
// the exchange towards its lamps and text controls), next to formatting the same ten values with
// snprintf alone.

#include "PageValueTexts.h"
#include "bench/support/Fastest.h"
#include "config/ConfigurationStore.h"
#include "host/controls/HostEmbeddedControls.h"
#include "host/controls/IndicatorLampControl.h"
#include "module/CorvanMirelModule.h"
#include "platform/controls/StandardControl.h"
#include "platform/testing/TestSession.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "status/CCorvanMirelSolventStatusPage.h"
#include "status/CCorvanMirelStatus.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

CCorvanMirelStatus SampleRecord() {
    CCorvanMirelStatus status;
    status.running = 1;
    status.pumpOn = 1;
    status.notReady = 1;
    status.error = 1;
    status.time = 12.34f;
    status.flow = 0.3f;
    status.auxFlow = 0.05f;
    status.pressure = 2500.0f;
    status.auxPressure = 310.0f;
    status.columnTemperature = 35.5f;
    status.sampleTemperature = 4.0f;
    status.percentA = 60.0f;
    status.percentB = 40.0f;
    status.percentC = 0.0f;
    return status;
}

// The page on its template inside a window of its own, in a test session (in-memory registry,
// virtual clock), with the module started.
class Fixture {
public:
    Fixture() {
        CorvanMirelModule::Startup();
        SetGradientMode(2);
        holder.CreateEx(0, nullptr, "Status", WS_POPUP | WS_VISIBLE, 0, 0, 640, 400, nullptr, nullptr);
        opened = page.Create(&holder) != FALSE && HasHostControls();
    }
    ~Fixture() {
        page.DestroyWindow();
        holder.DestroyWindow();
        CorvanMirelModule::Shutdown();
    }

    // The lamps and texts are the host's embedded controls, not empty places in the layout.
    bool HasHostControls() const {
        const CWnd* lamp = page.GetDlgItem(static_cast<int>(IDC_SOLVENT_RUNNING_LAMP));
        return lamp != nullptr && ControlBehaviour<IndicatorLampControl>(lamp->GetSafeHwnd()) != nullptr;
    }

    TestSession session;
    const bool controlsRegistered = HostEmbeddedControls::Register();
    CWnd holder;
    CCorvanMirelSolventStatusPage page{"CorvanMirel_SolventStatusPage_Binary"};
    bool opened = false;
};

void SolventPageRefresh(benchmark::State& state) {
    Fixture fixture;
    if (!fixture.opened) {
        state.SkipWithError("the page could not be made with its lamps and texts");
        return;
    }
    CCorvanMirelStatus record = SampleRecord();
    for (auto _ : state) {
        fixture.page.UpdateFromStatus(record, 1);
        benchmark::DoNotOptimize(fixture.page.UpdateData(FALSE));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SolventPageRefresh)->Apply(RepeatedForFastest);

void SnprintfOfTheTenValues(benchmark::State& state) {
    const CCorvanMirelStatus record = SampleRecord();
    std::array<ValueText, 10> texts{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(&record);
        PrintSolventValues(record, texts.data());
        benchmark::DoNotOptimize(texts.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SnprintfOfTheTenValues)->Apply(RepeatedForFastest);

} // namespace
