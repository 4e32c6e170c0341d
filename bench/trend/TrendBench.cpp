// The live trend against the report rate. Each iteration is one second of reports on the virtual clock.
//
// BM_HostSecondWithTrendShown/RATE: the host with the module's status view and dialog bar shown and
// drawn offscreen, and the live trend shown; RATE instrument records a second go by copy-data to the
// window the host names to the kernel (the status view), the clock moves on between
// them, the pacer redraws the trend, and Qt paints whatever changed four times a second. The time of an
// iteration is the processor time the host needs for a second of reports: well below one second keeps it
// responsive. "redraws" counts the trend's redraws a second, "lost" the reports the trend did not keep.
// BM_HostSecondWithTrendHidden is the same with the trend's window closed: the trend still keeps every
// report, and draws nothing.
//
// BM_TrendRedrawsOfASecond/RATE: the trend alone, a minute into a run at RATE reports a second: the
// reports of one more second, and the four redraws the pacer makes of them, each painted into a picture.

#include "../apps/HostUnderBench.h"
#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/trend/LiveTrendFeed.h"
#include "apps/orvantis/trend/TrendRecordReader.h"
#include "apps/orvantis/trend/TrendRedrawPacer.h"
#include "apps/orvantis/trend/TrendWindow.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualClock.h"
#include "platform/window/WindowApi.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

KernelStatusRecords::InstrumentRecord RecordAt(double seconds) {
    LcState state;
    state.running = true;
    state.pumpOn = true;
    state.runMinutes = static_cast<float>(seconds / 60.0);
    state.flow = 0.005f;
    state.pressure = 1500.0f + static_cast<float>(static_cast<long>(seconds * 1000.0) % 97);
    state.percentB = static_cast<float>(5.0 + seconds / 6.0);
    state.percentA = 100.0f - state.percentB;
    return KernelStatusRecords::Instrument(state);
}

void SendReport(HWND window, UINT tag, const KernelStatusRecords::InstrumentRecord& record) {
    COPYDATASTRUCT copyData;
    copyData.dwData = tag;
    copyData.cbData = static_cast<DWORD>(record.size());
    copyData.lpData = const_cast<std::uint8_t*>(record.data());
    ::SendMessage(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
}

void HostSecond(benchmark::State& state, bool trendShown) {
    const int rate = static_cast<int>(state.range(0));
    HostUnderBench host(HostUnderBench::Clock::Virtual, true, 5000);
    if (!host.IsReady() || host.Frame().Trend() == nullptr) {
        state.SkipWithError(host.IsReady() ? "the host has no live trend" : host.Error().c_str());
        return;
    }
    LiveTrend& trend = *host.Frame().Trend();
    if (trendShown)
        trend.Show();
    CWindowSession& session = CWindowSession::Current();
    const HWND statusWindow = host.Frame().StatusWindow();
    const UINT tag = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus_Direct");
    const int paintEvery = rate / 4 > 0 ? rate / 4 : 1;
    long sent = 0;
    double seconds = 0.0;
    const int redrawsBefore = trend.Feed().Pacer().Redraws();
    // The kernel reports too, now and then.
    const int kernelBefore = host.Kernel().Publisher().ReportCount();
    const auto receivedBefore = static_cast<long>(trend.Recorder().Received());
    for (auto _ : state) {
        for (int report = 0; report < rate; ++report) {
            SendReport(statusWindow, tag, RecordAt(seconds));
            ++sent;
            seconds += 1.0 / rate;
            // The rates divide a second into whole milliseconds.
            host.Virtual()->Advance(static_cast<DWORD>(1000 / rate));
            session.DispatchPending();
            if (report % paintEvery == 0)
                host.Present();
        }
    }
    state.counters["redraws"] = benchmark::Counter(trend.Feed().Pacer().Redraws() - redrawsBefore,
                                                   benchmark::Counter::kAvgIterations);
    const long kernelReports = host.Kernel().Publisher().ReportCount() - kernelBefore;
    const long received = static_cast<long>(trend.Recorder().Received()) - receivedBefore;
    state.counters["lost"] = benchmark::Counter(static_cast<double>(sent + kernelReports - received));
    state.SetItemsProcessed(sent);
}

void BM_HostSecondWithTrendShown(benchmark::State& state) {
    HostSecond(state, true);
}

void BM_HostSecondWithTrendHidden(benchmark::State& state) {
    HostSecond(state, false);
}

void BM_TrendRedrawsOfASecond(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    OffscreenApplication();
    TrendRecorder recorder;
    double seconds = 0.0;
    auto addSecond = [&] {
        for (int report = 0; report < rate; ++report, seconds += 1.0 / rate)
            recorder.Add(*TrendRecordReader::Read(RecordAt(seconds)));
    };
    for (int second = 0; second < 60; ++second)
        addSecond();
    TrendWindow window(recorder);
    window.resize(900, 640);
    window.Redraw();
    for (auto _ : state) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            for (int report = 0; report < rate / 4; ++report, seconds += 1.0 / rate)
                recorder.Add(*TrendRecordReader::Read(RecordAt(seconds)));
            window.Redraw();
            benchmark::DoNotOptimize(window.grab());
        }
    }
    state.counters["points"] = static_cast<double>(window.DrawnPoints(TrendTrace::Pressure).size());
    state.SetItemsProcessed(state.iterations() * rate);
}

} // namespace

BENCHMARK(BM_HostSecondWithTrendShown)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostSecondWithTrendHidden)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrendRedrawsOfASecond)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
