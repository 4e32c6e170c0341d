// One status report across processes (a 3200-byte copy-data record, sent synchronously and answered)
// next to a bare Unix-socket ping-pong of the same bytes, and the sustained rate of such reports.
// The peer is forked before this process makes its window session, and makes a fresh one of its own.
#include "bench/support/WholeTransfer.h"
#include "platform/base/SessionScope.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <array>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Measures what a status report costs when the receiving window lives in another process. On first
// use a singleton forks two children: one answers fixed-size records over a socket pair, the other
// owns a window that copies each WM_COPYDATA record and returns its running count. The parent then
// makes its own session and looks that window up by class name until it appears. The socket
// benchmark shows the cost of the bare transfer, while the other two send real messages, singly
// and in batches, to the same window and so share one count.
constexpr std::size_t recordSize = 3200;
constexpr const char* statusClass = "BenchStatusView";
constexpr UINT reportTag = 0xC123;

// The host's side: takes the record into its current copy, as the status view does.
class StatusWindow : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_COPYDATA)
            return CWnd::WindowProc(message, wParam, lParam);
        const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // The smaller of the two sizes bounds the copy, so a longer record is cut at 3200 bytes
        // and a shorter one leaves the old tail in place.
        std::memcpy(current.data(), copyData->lpData,
                    std::min<std::size_t>(copyData->cbData, current.size()));
        // The count is the reply to the sender: 1 for the first report, and it runs on across
        // benchmarks because the window outlives them.
        return ++received;
    }
    std::array<BYTE, recordSize> current{};
    LRESULT received = 0;
};

class Peers {
public:
    // The children start at the first call, which the benchmarks make before their timed loops, so
    // start-up is not measured.
    static Peers& Instance() {
        static Peers peers;
        return peers;
    }
    HWND StatusView() const { return m_statusView; }
    int BareSocket() const { return m_bare[0]; }

private:
    Peers() {
        // Set before the forks so that both children inherit the same session name as the parent.
        SessionScope::SetName("bench-" + std::to_string(getpid()));
        StartBareEcho();
        StartStatusView();
        CWindowSession::Install(std::make_unique<CWindowSession>());
        // The child creates its window in its own time, so the parent polls: 500 tries 10 ms
        // apart, about 5 seconds. After that the handle stays null and the window benchmarks skip
        // themselves.
        for (int tries = 0; tries < 500 && m_statusView == nullptr; ++tries) {
            m_statusView = FindWindow(statusClass, nullptr);
            if (m_statusView == nullptr)
                usleep(10000);
        }
    }
    ~Peers() {
        for (const pid_t child : m_children) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }

    void StartBareEcho() {
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_bare);
        const pid_t child = fork();
        if (child == 0) {
            std::array<char, recordSize> record{};
            std::uint64_t answer = 0;
            // A stream keeps no record boundaries, so both sides rely on fixed sizes: 3200 bytes
            // in, an 8-byte counter back.
            while (ReadAll(m_bare[1], record.data(), record.size()) &&
                   WriteAll(m_bare[1], &++answer, sizeof answer)) {
            }
            // Leaves without running the static destructors and exit handlers copied from the
            // parent, which belong to the parent alone.
            _exit(0);
        }
        m_children.push_back(child);
    }

    void StartStatusView() {
        const pid_t child = fork();
        if (child == 0) {
            // StartBareEcho ran first, so this child inherited both ends of the pair; it talks
            // through its window only.
            close(m_bare[0]);
            close(m_bare[1]);
            CWindowSession::Install(std::make_unique<CWindowSession>());
            WNDCLASS windowClass;
            windowClass.className = statusClass;
            CWindowSession::Current().Classes().Register(windowClass);
            StatusWindow window;
            window.CreateEx(0, statusClass, "Status", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
            CWindowSession::Current().RunMessageLoop();
            _exit(0);
        }
        m_children.push_back(child);
    }

    int m_bare[2] = {-1, -1};
    std::vector<pid_t> m_children;
    HWND m_statusView = nullptr;
};

std::vector<BYTE> Record() {
    std::vector<BYTE> record(recordSize);
    // A repeating pattern that wraps at 256: byte 0 is 3, byte 36 is 255, byte 37 is 262 - 256 =
    // 6.
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<BYTE>(i * 7 + 3);
    return record;
}

void BM_BareSocketPingPong(benchmark::State& state) {
    const int fd = Peers::Instance().BareSocket();
    std::vector<BYTE> record = Record();
    std::uint64_t answer = 0;
    for (auto _ : state) {
        if (!WriteAll(fd, record.data(), record.size()) || !ReadAll(fd, &answer, sizeof answer)) {
            state.SkipWithError("the echo peer is gone");
            break;
        }
        benchmark::DoNotOptimize(answer);
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time is what counts here, since the peer's share of the work does not appear in this
// process's CPU time.
BENCHMARK(BM_BareSocketPingPong)->UseRealTime();

// The result only points into the record, which must stay alive and keep its size while reports
// are sent.
COPYDATASTRUCT ReportOf(std::vector<BYTE>& record) {
    COPYDATASTRUCT copyData;
    copyData.dwData = reportTag;
    copyData.cbData = static_cast<DWORD>(record.size());
    copyData.lpData = record.data();
    return copyData;
}

HWND StatusViewOrSkip(benchmark::State& state) {
    const HWND statusView = Peers::Instance().StatusView();
    if (statusView == nullptr)
        state.SkipWithError("the status view's process did not come up");
    return statusView;
}

void BM_CrossProcessStatusReport(benchmark::State& state) {
    const HWND statusView = StatusViewOrSkip(state);
    if (statusView == nullptr)
        return;
    std::vector<BYTE> record = Record();
    COPYDATASTRUCT copyData = ReportOf(record);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SendMessage(statusView, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CrossProcessStatusReport)->UseRealTime();

// Batches of 1000 reports, each answered with the view's running count: a count behind the reports
// sent would be a backlog, and time per batch that grows with the run would show one building.
void BM_CrossProcessSustainedReports(benchmark::State& state) {
    const HWND statusView = StatusViewOrSkip(state);
    if (statusView == nullptr)
        return;
    std::vector<BYTE> record = Record();
    COPYDATASTRUCT copyData = ReportOf(record);
    // One untimed report reads the count left by earlier runs, so that only this run's reports
    // enter the difference.
    const LRESULT before = SendMessage(statusView, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
    LRESULT last = before;
    std::int64_t sent = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            last = SendMessage(statusView, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
        sent += 1000;
    }
    state.SetItemsProcessed(sent);
    // With before at 501 and three batches sent, last should be 3501: 3000 - (3501 - 501) = 0.
    state.counters["backlog"] = static_cast<double>(sent - (last - before));
}
BENCHMARK(BM_CrossProcessSustainedReports)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

} // namespace
