// Status reports from the simulated kernel's process to the host's process: the kernel (this process,
// one report per Tick: the LC stepped, the record sent as copy-data, the shared block and the status
// items written) and the host with the module's status view and dialog bar shown (forked before this
// process makes its window session; it finds the kernel as the host does). The host paints what a
// report invalidated before it takes the next message, so the time of a report includes its paints.
// Next to it a bare Unix-socket ping-pong of the record's bytes with the pages' formatting at the far
// end. "peer_cpu_us" is the far process's processor time per report; "load" the machine's load.

#include "HostUnderBench.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/reports/StatusReportListener.h"
#include "bench/status/PageValueTexts.h"
#include "bench/support/Fastest.h"
#include "bench/support/WholeTransfer.h"
#include "host/inlet/InletKernelMessages.h"
#include "platform/system/TemporarySession.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowObserver.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <sched.h>
#include <set>
#include <span>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t recordSize = 3200;
constexpr const char* probeClass = "HostBenchProbe";
constexpr UINT ReportsTaken = WM_USER + 1;
constexpr UINT WindowsAwaitingPaint = WM_USER + 2;
constexpr UINT ProcessorNanoseconds = WM_USER + 3;

std::int64_t OwnProcessorNanoseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<std::int64_t>(spent.tv_sec) * 1'000'000'000 + spent.tv_nsec;
}

double Load() {
    double load = 0.0;
    return getloadavg(&load, 1) == 1 ? load : -1.0;
}

// What the solvent and valve pages print, for the echo process that has not the module's record.
struct PageValues {
    float time = 12.34f;
    float flow = 0.3f;
    float auxFlow = 0.0f;
    float pressure = 2500.0f;
    float auxPressure = 0.0f;
    float columnTemperature = 35.5f;
    float sampleTemperature = 4.0f;
    float percentA = 60.0f;
    float percentB = 40.0f;
    float percentC = 0.0f;
    int injectorValve = 1;
    int solventSelectValve = 2;
    int streamSelectValve = 1;
    int ventValve = 0;
};

// The far end of the yardstick: takes the record, prints the pages' values, answers its processor time.
[[noreturn]] void RunEcho(int fd) {
    std::vector<char> record(recordSize);
    PageValues values;
    std::array<ValueText, 14> texts{};
    for (;;) {
        if (!ReadAll(fd, record.data(), record.size()))
            _exit(0);
        PrintSolventValues(values, texts.data());
        PrintValveValues(values, texts.data() + 10);
        const std::int64_t spent = OwnProcessorNanoseconds();
        if (!WriteAll(fd, &spent, sizeof spent))
            _exit(0);
    }
}

class ReportCounter : public StatusReportListener {
public:
    void InstrumentRecordArrived(std::span<const std::uint8_t>) override { ++count; }
    LRESULT count = 0;
};

class PaintWatch : public WindowObserver {
public:
    void WindowNeedsPaint(HWND window) override { awaiting.insert(window); }
    void WindowPainted(HWND window) override { awaiting.erase(window); }
    void WindowDestroyed(HWND window) override { awaiting.erase(window); }
    // A hidden window keeps its update pending until it is shown: not a paint left behind.
    LRESULT VisibleAwaiting() const {
        return std::count_if(awaiting.begin(), awaiting.end(),
                             [](HWND window) { return ::IsWindowVisible(window); });
    }
    std::set<HWND> awaiting;
};

// Answers the kernel's process what the host took and painted, and what it spent.
class Probe : public CWnd {
public:
    Probe(const ReportCounter& reports, const PaintWatch& paints)
        : m_reports(reports)
        , m_paints(paints) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case ReportsTaken:
            return m_reports.count;
        case WindowsAwaitingPaint:
            return m_paints.VisibleAwaiting();
        case ProcessorNanoseconds:
            return OwnProcessorNanoseconds();
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }

private:
    const ReportCounter& m_reports;
    const PaintWatch& m_paints;
};

[[noreturn]] void RunHost() {
    HostUnderBench host(HostUnderBench::Clock::Real, false, KernelOptions::MaxTick,
                        HostUnderBench::KernelPlace::OtherProcess);
    if (!host.IsReady()) {
        std::cerr << "the host did not come up: " << host.Error() << "\n";
        _exit(1);
    }
    CWindowSession& session = CWindowSession::Current();
    ReportCounter reports;
    host.Frame().StatusReports().AddListener(&reports);
    PaintWatch paints;
    session.Observers().Add(&paints);
    WNDCLASS windowClass;
    windowClass.className = probeClass;
    // The kernel's process asks its questions across the session.
    windowClass.takesFromOtherProcesses = [](UINT message) {
        return message == ReportsTaken || message == WindowsAwaitingPaint || message == ProcessorNanoseconds;
    };
    session.Classes().Register(windowClass);
    Probe probe(reports, paints);
    probe.CreateEx(0, probeClass, "Probe", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    session.RunMessageLoop();
    _exit(0);
}

class Processes {
public:
    static Processes& Instance() {
        static Processes processes;
        return processes;
    }
    int EchoSocket() const { return m_echo[0]; }
    pid_t Echo() const { return m_echoProcess; }
    pid_t Host() const { return m_host; }
    HWND Probe() const { return m_probe; }
    InletKernelWindow* Kernel() const { return m_kernel.get(); }
    const std::string& Error() const { return m_error; }

private:
    Processes() {
        StartEcho();
        StartHost();
        CWindowSession::Install(std::make_unique<CWindowSession>());
        InletKernelMessages::RegisterAll();
        m_kernel = std::make_unique<InletKernelWindow>(KernelOptions{});
        if (!m_kernel->Open(m_error))
            return;
        // Reports only when a benchmark ticks, with the pump delivering so that flow and pressure move.
        m_kernel->KillTimer(InletKernelWindow::TickTimer);
        ::SendMessage(m_kernel->GetSafeHwnd(), WM_INLETKERNEL_SYSTEMON, 0, 0);
        WaitForTheHost();
    }
    ~Processes() {
        m_kernel.reset();
        for (const pid_t child : m_children) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }

    void StartEcho() {
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_echo);
        m_echoProcess = fork();
        if (m_echoProcess == 0)
            RunEcho(m_echo[1]);
        m_children.push_back(m_echoProcess);
    }

    void StartHost() {
        m_host = fork();
        if (m_host == 0) {
            close(m_echo[0]);
            close(m_echo[1]);
            RunHost();
        }
        m_children.push_back(m_host);
    }

    // The host looks for the kernel once a second; a host that never names its view is an error.
    void WaitForTheHost() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        CWindowSession::Current().RunMessageLoop([&] {
            m_probe = FindWindow(probeClass, nullptr);
            const bool named = m_kernel->Publisher().StatusWindow() != nullptr && m_probe != nullptr;
            return named || std::chrono::steady_clock::now() > deadline;
        });
        if (m_kernel->Publisher().StatusWindow() == nullptr || m_probe == nullptr)
            m_error = "the host's process did not name its status window";
    }

    TemporarySession m_temporarySession{"xbench"};
    int m_echo[2] = {-1, -1};
    pid_t m_echoProcess = 0;
    pid_t m_host = 0;
    std::vector<pid_t> m_children;
    std::unique_ptr<InletKernelWindow> m_kernel;
    HWND m_probe = nullptr;
    std::string m_error;
};

LRESULT Ask(UINT question) {
    return SendMessage(Processes::Instance().Probe(), question, 0, 0);
}

InletKernelWindow* KernelOrSkip(benchmark::State& state) {
    Processes& processes = Processes::Instance();
    if (processes.Kernel() == nullptr || !processes.Error().empty()) {
        state.SkipWithError(processes.Error().c_str());
        return nullptr;
    }
    return processes.Kernel();
}

void SetPerReport(benchmark::State& state, const char* name, double total) {
    state.counters[name] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

enum class Placement { AnyProcessor, OneProcessor };

// With OneProcessor, both processes on the processor this one is on, for the run; as they were afterwards.
class ProcessorPlacement {
public:
    ProcessorPlacement(pid_t other, Placement placement)
        : m_other(other) {
        if (placement == Placement::AnyProcessor)
            return;
        sched_getaffinity(0, sizeof m_before, &m_before);
        m_cpu = sched_getcpu();
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(m_cpu, &one);
        m_placed =
            sched_setaffinity(0, sizeof one, &one) == 0 && sched_setaffinity(m_other, sizeof one, &one) == 0;
    }
    ~ProcessorPlacement() {
        if (m_cpu < 0)
            return;
        sched_setaffinity(m_other, sizeof m_before, &m_before);
        sched_setaffinity(0, sizeof m_before, &m_before);
    }
    bool Placed() const { return m_placed; }
    // The one processor, or -1 for any.
    int Cpu() const { return m_cpu; }

private:
    pid_t m_other;
    cpu_set_t m_before{};
    int m_cpu = -1;
    bool m_placed = true;
};

// Skips the benchmark when the placement cannot be had.
bool IsPlaced(benchmark::State& state, const ProcessorPlacement& placement) {
    if (!placement.Placed())
        state.SkipWithError("the processes could not be put on one processor");
    state.counters["cpu"] = placement.Cpu();
    return placement.Placed();
}

void BM_BareSocketPingPongAndPageFormatting(benchmark::State& state, Placement where) {
    const ProcessorPlacement placement(Processes::Instance().Echo(), where);
    if (!IsPlaced(state, placement))
        return;
    const int fd = Processes::Instance().EchoSocket();
    std::vector<std::uint8_t> record(recordSize);
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const auto exchange = [&](std::int64_t& spent) {
        return WriteAll(fd, record.data(), record.size()) && ReadAll(fd, &spent, sizeof spent);
    };
    std::int64_t before = 0;
    std::int64_t spent = 0;
    if (!exchange(before)) {
        state.SkipWithError("the echo process is gone");
        return;
    }
    for (auto _ : state) {
        if (!exchange(spent)) {
            state.SkipWithError("the echo process is gone");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    SetPerReport(state, "peer_cpu_us", static_cast<double>(spent - before) / 1000.0);
    state.counters["load"] = Load();
}
BENCHMARK_CAPTURE(BM_BareSocketPingPongAndPageFormatting, AnyProcessor, Placement::AnyProcessor)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Apply(RepeatedForFastest);
BENCHMARK_CAPTURE(BM_BareSocketPingPongAndPageFormatting, OneProcessor, Placement::OneProcessor)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Apply(RepeatedForFastest);

void BM_KernelReportToPaintedPages(benchmark::State& state, Placement where) {
    InletKernelWindow* kernel = KernelOrSkip(state);
    if (kernel == nullptr)
        return;
    const ProcessorPlacement placement(Processes::Instance().Host(), where);
    if (!IsPlaced(state, placement))
        return;
    const LRESULT takenBefore = Ask(ReportsTaken);
    const LRESULT spentBefore = Ask(ProcessorNanoseconds);
    for (auto _ : state)
        kernel->Tick();
    const LRESULT spent = Ask(ProcessorNanoseconds) - spentBefore;
    if (Ask(ReportsTaken) - takenBefore != state.iterations())
        state.SkipWithError("the host did not take every report");
    state.SetItemsProcessed(state.iterations());
    SetPerReport(state, "peer_cpu_us", static_cast<double>(spent) / 1000.0);
    state.counters["awaiting_paint"] = static_cast<double>(Ask(WindowsAwaitingPaint));
    state.counters["load"] = Load();
}
BENCHMARK_CAPTURE(BM_KernelReportToPaintedPages, AnyProcessor, Placement::AnyProcessor)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Apply(RepeatedForFastest);
BENCHMARK_CAPTURE(BM_KernelReportToPaintedPages, OneProcessor, Placement::OneProcessor)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Apply(RepeatedForFastest);

// Batches of 1000 reports. "backlog" is the most reports sent and not yet taken by the host, and
// "awaiting_paint" the most windows left unpainted, when the host answers after a batch: both stay 0
// while the host keeps up.
void BM_SustainedReportsOnOneProcessor(benchmark::State& state) {
    InletKernelWindow* kernel = KernelOrSkip(state);
    if (kernel == nullptr)
        return;
    const ProcessorPlacement placement(Processes::Instance().Host(), Placement::OneProcessor);
    if (!IsPlaced(state, placement))
        return;
    const LRESULT takenBefore = Ask(ReportsTaken);
    const LRESULT spentBefore = Ask(ProcessorNanoseconds);
    std::int64_t sent = 0;
    LRESULT backlog = 0;
    LRESULT awaitingPaint = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            kernel->Tick();
        sent += 1000;
        backlog = std::max(backlog, sent - (Ask(ReportsTaken) - takenBefore));
        awaitingPaint = std::max(awaitingPaint, Ask(WindowsAwaitingPaint));
    }
    const LRESULT spent = Ask(ProcessorNanoseconds) - spentBefore;
    state.SetItemsProcessed(sent);
    state.counters["backlog"] = static_cast<double>(backlog);
    state.counters["awaiting_paint"] = static_cast<double>(awaitingPaint);
    state.counters["peer_cpu_us"] = static_cast<double>(spent) / 1000.0 / static_cast<double>(sent);
    state.counters["load"] = Load();
}
BENCHMARK(BM_SustainedReportsOnOneProcessor)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace
