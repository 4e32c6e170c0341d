// What a message through the window system costs next to the plain C++ it stands for.
#include "bench/support/Fastest.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageHooks.h"
#include "platform/window/VirtualClock.h"
#include "platform/window/WindowApi.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

namespace {

// Compares a message sent through the window system with the plain call or copy it amounts to.
// Each window benchmark builds a fixture that swaps in a private session with one view and puts
// the former session back afterwards. A small arithmetic message is timed through the message
// tables, again with a hook in the way, and then as a virtual call; a 3200-byte copy-data message
// is timed against a bare memcpy. The paired benchmarks do the same work at the far end, so the
// difference between their times is the cost of delivery.
constexpr UINT WM_MEASURED = WM_USER + 100;
constexpr std::size_t recordSize = 3200;

// Three classes deep, each table with entries of its own; the measured message is handled by the
// base class, so dispatch walks all three tables.
class CBaseView : public CWnd {
public:
    // The table is built on the first call and holds the address of the parent's table, which is
    // therefore built before it. GetMessageMap is virtual, so dispatch starts at the table of the
    // view's real class.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{
            &CWnd::GetThisMessageMap(),
            {OnMessage(WM_USER + 1, &CBaseView::OnOther), OnMessage(WM_MEASURED, &CBaseView::OnMeasured)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    LRESULT OnOther(WPARAM, LPARAM) { return 0; }
    // Returning the argument plus one lets the benchmarks feed each result into the next send:
    // starting from 0, the argument is n after n sends. Measured does the same sum, so the two
    // paths differ only in how they are reached.
    LRESULT OnMeasured(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) + 1; }
    virtual LRESULT Measured(WPARAM wParam) { return static_cast<LRESULT>(wParam) + 1; }
};

class CMiddleView : public CBaseView {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{
            &CBaseView::GetThisMessageMap(),
            {OnMessage(WM_USER + 2, &CMiddleView::OnOther), OnMessage(WM_USER + 3, &CMiddleView::OnOther)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }
};

class CStatusView : public CMiddleView {
public:
    static const MessageTable& GetThisMessageMap() {
        // WM_COPYDATA is handled in the most derived table, so the copy-data benchmark does not
        // climb to the base class as WM_MEASURED does.
        static const MessageTable table{
            &CMiddleView::GetThisMessageMap(),
            {OnMessage(WM_USER + 4, &CStatusView::OnOther), On<WM_COPYDATA>(&CStatusView::OnCopyData)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    BOOL OnCopyData(CWnd*, COPYDATASTRUCT* data) {
        // Never writes past the view's buffer: a longer record is cut at 3200 bytes.
        std::memcpy(current.data(), data->lpData, std::min<std::size_t>(data->cbData, current.size()));
        return TRUE;
    }
    // The qualified call is bound statically, so a call through the base pointer costs one virtual
    // dispatch, not two.
    LRESULT Measured(WPARAM wParam) override { return CMiddleView::Measured(wParam); }

    std::array<BYTE, recordSize> current{};
};

// A session of its own on a virtual clock, with one status view window.
class Fixture {
public:
    Fixture() {
        m_previous =
            CWindowSession::Install(std::make_unique<CWindowSession>(std::make_unique<VirtualClock>()));
        view = std::make_unique<CStatusView>();
        view->CreateEx(0, nullptr, "status", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    }
    ~Fixture() {
        // The view is destroyed while the session it was created in is still installed; only then
        // does the former session return.
        view.reset();
        CWindowSession::Install(std::move(m_previous));
    }

    std::unique_ptr<CStatusView> view;

private:
    std::unique_ptr<CWindowSession> m_previous;
};

void SendMessageThroughThreeTables(benchmark::State& state) {
    Fixture fixture;
    const HWND hwnd = fixture.view->m_hWnd;
    WPARAM argument = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(argument = static_cast<WPARAM>(SendMessage(hwnd, WM_MEASURED, argument, 0)));
    }
}
BENCHMARK(SendMessageThroughThreeTables)->Apply(RepeatedForFastest);

// A hook that looks for one registered message, as the host's hook on the status reports does, and
// passes everything on.
LRESULT PassingHook(int code, WPARAM wParam, LPARAM lParam) {
    // The comparison's result is otherwise unused; handing it to DoNotOptimize keeps the test from
    // being compiled away.
    benchmark::DoNotOptimize(reinterpret_cast<const CWPSTRUCT*>(lParam)->message >= MIN_REGISTERED_MESSAGE);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The same send with such a hook installed: what every message of the host costs more.
void SendMessageThroughThreeTablesPastAHook(benchmark::State& state) {
    Fixture fixture;
    const HWND hwnd = fixture.view->m_hWnd;
    const HHOOK hook = SetWindowsHookEx(WH_CALLWNDPROC, PassingHook, nullptr, 0);
    WPARAM argument = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(argument = static_cast<WPARAM>(SendMessage(hwnd, WM_MEASURED, argument, 0)));
    }
    // Removed before the fixture is torn down, so neither the view's destruction nor a later
    // benchmark passes through the hook.
    UnhookWindowsHookEx(hook);
}
BENCHMARK(SendMessageThroughThreeTablesPastAHook)->Apply(RepeatedForFastest);

void DirectVirtualCall(benchmark::State& state) {
    Fixture fixture;
    CBaseView* view = fixture.view.get();
    // Hides where the pointer came from; otherwise the compiler could see the concrete class and
    // replace the virtual call with a direct or inlined one.
    benchmark::DoNotOptimize(view);
    WPARAM argument = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(argument = static_cast<WPARAM>(view->Measured(argument)));
    }
}
BENCHMARK(DirectVirtualCall)->Apply(RepeatedForFastest);

void CopyDataRoundTrip(benchmark::State& state) {
    Fixture fixture;
    const HWND hwnd = fixture.view->m_hWnd;
    std::array<BYTE, recordSize> record{};
    record.fill(7);
    // The structure borrows the local record, which outlives the loop. OnCopyData ignores the
    // first field, so its value has no effect here.
    COPYDATASTRUCT data{0xC000, static_cast<DWORD>(record.size()), record.data()};
    for (auto _ : state) {
        benchmark::DoNotOptimize(SendMessage(hwnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)));
        // Makes the compiler assume that memory is read and changed here, so the copy has to be
        // carried out in every iteration.
        benchmark::ClobberMemory();
    }
    // Reported as throughput on the record size, in the same way as PlainMemcpy: 1000 iterations
    // count as 3,200,000 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(recordSize));
}
BENCHMARK(CopyDataRoundTrip);

void PlainMemcpy(benchmark::State& state) {
    std::array<BYTE, recordSize> record{};
    std::array<BYTE, recordSize> copy{};
    record.fill(7);
    for (auto _ : state) {
        // Exposing both buffers' addresses is what makes the clobber below apply to them; without
        // it the copy between two locals could be dropped as unused.
        benchmark::DoNotOptimize(record.data());
        std::memcpy(copy.data(), record.data(), record.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(recordSize));
}
BENCHMARK(PlainMemcpy);

} // namespace
