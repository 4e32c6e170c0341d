// One poll of the status dialog bar (TransferStatusData: the status block and the shared-status
// items read, every value formatted, the lamps exchanged, the value fields invalidated) against
// reading the same values from a plain struct and formatting them.

#include "bench/support/Fastest.h"
#include "config/ConfigurationStore.h"
#include "host/controls/HostEmbeddedControls.h"
#include "host/sharedstatus/GlobalStatusInletWriter.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "module/CorvanMirelModule.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/testing/TestSession.h"
#include "status/CCorvanMirelStatusDialogBar.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Item = GlobalStatusInletLayout::Item;

// What the bar shows: nine numbers, two state words, two texts, the operate colour.
struct PlainStatus {
    // These defaults are the sample data for both benchmarks: Publish writes from them and
    // PlainReadAndFormat reads them directly, so a change here moves both sides.
    int error = 1;
    int notReady = 2;
    float runTime = 12.34f;
    // Already in the unit shown: it is printed without scaling, as "300.000".
    float flow = 300.0f;
    float auxFlow = 0.0f;
    float pressure = 2500.0f;
    float auxPressure = 0.0f;
    float percentA = 60.0f;
    float percentB = 40.0f;
    float percentC = 0.0f;
    float retentionTime = 3.5f;
    int operateColour = 1;
    char errorText[256] = "";
    char notReadyText[256] = "Column oven heating";
};

// The values travel by two routes. Most go through the block writer, while retention time and
// operate colour are set as separate shared-status items.
void Publish(GlobalStatusInletWriter& block, const PlainStatus& status) {
    block.SetInteger(Item::ErrorState, status.error);
    block.SetInteger(Item::NotReadyState, status.notReady);
    block.SetText(Item::NotReadyText, status.notReadyText);
    block.SetFloat(Item::RunTime, status.runTime);
    block.SetFloat(Item::PumpFlow, status.flow);
    block.SetFloat(Item::PumpPressure, status.pressure);
    block.SetFloat(Item::PercentA, status.percentA);
    block.SetFloat(Item::PercentB, status.percentB);
    OrvStatusSetFloat(OrvStatusItems::RetentionTime, status.retentionTime);
    OrvStatusSetInt(OrvStatusItems::OperateColour, status.operateColour);
}

void DialogBarPoll(benchmark::State& state) {
    // Declared first and so destroyed last, after the block writer and after the explicit teardown
    // at the end of the function.
    TestSession session;
    HostEmbeddedControls::Register();
    CorvanMirelModule::Startup();
    SetGradientMode(3);
    GlobalStatusInletWriter block;
    Publish(block, PlainStatus());
    // As with an MFC frame, this is made with new and has no delete here. DestroyWindow ends its
    // life, so the pointer is not used after that call.
    auto* frame = new CFrameWnd;
    frame->Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 600));
    {
        // The inner scope destroys the bar before its parent frame is destroyed and before the
        // module shuts down.
        CCorvanMirelStatusDialogBar bar;
        // There is no return here, because the frame and the module still need their teardown
        // below. After SkipWithError the timing loop runs no iterations.
        if (!bar.Create(frame, 0xE805, 0, CPoint()))
            state.SkipWithError("the bar could not be made");
        // Messages left over from creating the frame and the bar are dispatched now, so the first
        // timed poll does not pay for them.
        session.DispatchPending();
        for (auto _ : state) {
            // Nothing is dispatched inside the loop, so messages a poll leaves queued stay out of
            // its time.
            benchmark::DoNotOptimize(bar.TransferStatusData());
            benchmark::ClobberMemory();
        }
    }
    frame->DestroyWindow();
    CorvanMirelModule::Shutdown();
}
BENCHMARK(DialogBarPoll)->Apply(RepeatedForFastest);

void PlainReadAndFormat(benchmark::State& state) {
    const PlainStatus status;
    std::array<std::array<char, 32>, 9> texts{};
    // Both strings live outside the loop and keep their capacity. The 19 characters of the
    // not-ready text can cost an allocation in the first iteration, but not in later ones.
    std::string errorText;
    std::string notReadyText;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&status);
        // The width is a minimum, padded with blanks on the left: 12.34 gives "12.34" here, and
        // the pressure of 2500 gives " 2500" under "%5.0f". The casts spell out the promotion to
        // double that a variadic call makes anyway.
        std::snprintf(texts[0].data(), texts[0].size(), "%5.2f", static_cast<double>(status.runTime));
        std::snprintf(texts[1].data(), texts[1].size(), "%6.3f", static_cast<double>(status.flow));
        std::snprintf(texts[2].data(), texts[2].size(), "%6.3f", static_cast<double>(status.auxFlow));
        std::snprintf(texts[3].data(), texts[3].size(), "%5.0f", static_cast<double>(status.pressure));
        std::snprintf(texts[4].data(), texts[4].size(), "%5.0f", static_cast<double>(status.auxPressure));
        std::snprintf(texts[5].data(), texts[5].size(), "%4.1f", static_cast<double>(status.percentA));
        std::snprintf(texts[6].data(), texts[6].size(), "%4.1f", static_cast<double>(status.percentB));
        std::snprintf(texts[7].data(), texts[7].size(), "%4.1f", static_cast<double>(status.percentC));
        std::snprintf(texts[8].data(), texts[8].size(), "%0.2f", static_cast<double>(status.retentionTime));
        errorText.assign(status.errorText);
        notReadyText.assign(status.notReadyText);
        benchmark::DoNotOptimize(texts.data());
        benchmark::DoNotOptimize(errorText.data());
        benchmark::DoNotOptimize(notReadyText.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainReadAndFormat)->Apply(RepeatedForFastest);

} // namespace
