// One instrument status record through the copy-data path into the current status record, next to a
// plain copy of its 3200 bytes.

#include "module/CorvanMirelModule.h"
#include "module/ModuleMessages.h"
#include "platform/base/SessionScope.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/MessageTable.h"
#include "platform/window/VirtualClock.h"
#include "platform/window/WindowApi.h"
#include "status/CCorvanMirelStatus.h"
#include "status/StatusDelivery.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The status view's part of the path: the copy-data step, then the record into the current one.
class CStatusSink : public CWnd {
public:
    // The table names CWnd's table as its parent, so messages without an entry here go on to the
    // base class. The static local is built once, on first use.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {
                                            OnRegistered(WM_CORVANMIREL_EXTRASTATUS, &CStatusSink::OnStatus),
                                            OnMessage(WM_COPYDATA, &CStatusSink::OnCopyData),
                                        }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // lParam has to point to at least WireSize bytes, since no length comes with the message. The
    // result of AssignFromWire becomes the answer to the message.
    LRESULT OnStatus(WPARAM, LPARAM lParam) {
        return CorvanMirelModule::CurrentStatus().AssignFromWire(reinterpret_cast<const void*>(lParam),
                                                                 CCorvanMirelStatus::WireSize);
    }
    // The first of the two steps: the copy-data message is handed to StatusDelivery with this
    // window as the target, and OnStatus is the handler that stores a record.
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam) {
        return StatusDelivery::DeliverCopyData(*this, wParam, lParam);
    }
};

// A session of its own, so the registered names go to a folder of the benchmark's.
class Fixture {
public:
    // The former name is read before it is replaced. Then the order is name, session, module,
    // window: the registered names go to the folder of the session name in force, and the sink
    // needs the new session for its window.
    Fixture()
        : m_previousName(SessionScope::Name()) {
        SessionScope::SetName("bench-module-" + std::to_string(getpid()));
        m_previous =
            CWindowSession::Install(std::make_unique<CWindowSession>(std::make_unique<VirtualClock>()));
        CorvanMirelModule::Startup();
        sink.CreateEx(0, nullptr, "status", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    }
    ~Fixture() {
        // Undoes the constructor's steps in reverse, the window first while module and session are
        // still there.
        sink.DestroyWindow();
        CorvanMirelModule::Shutdown();
        CWindowSession::Install(std::move(m_previous));
        // The folder follows from the session name, so it is worked out before the name is put
        // back. rmdir removes only an empty directory, hence the file goes first.
        const std::string folder = SessionScope::RuntimeDirectory();
        std::remove((folder + "/" + RegisteredMessageTable::fileName).c_str());
        rmdir(folder.c_str());
        SessionScope::SetName(m_previousName);
    }

    CStatusSink sink;

private:
    std::string m_previousName;
    std::unique_ptr<CWindowSession> m_previous;
};

// Sets a few fields and leaves the rest at their defaults; the wire form has WireSize bytes either
// way. The pressure is the value the benchmark looks for afterwards.
std::array<BYTE, CCorvanMirelStatus::WireSize> SampleRecord() {
    CCorvanMirelStatus status;
    status.running = 1;
    status.flow = 0.3f;
    status.pressure = 2500.0f;
    status.SetStatusInfo("Running gradient");
    status.SetErrorInfo("No error");
    return status.ToWire();
}

void CopyDataIntoCurrentStatus(benchmark::State& state) {
    Fixture fixture;
    const auto record = SampleRecord();
    COPYDATASTRUCT copyData;
    // The tag is the same registered message that CStatusSink maps to OnStatus.
    copyData.dwData = WM_CORVANMIREL_EXTRASTATUS;
    copyData.cbData = static_cast<DWORD>(record.size());
    // lpData is not a const pointer, but record is a const object, so the receiving side may only
    // read through it.
    copyData.lpData = const_cast<BYTE*>(record.data());
    const HWND hwnd = fixture.sink.m_hWnd;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SendMessage(hwnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData)));
        benchmark::ClobberMemory();
    }
    // 2500 is exactly representable as a float, so a plain comparison will do. It shows that the
    // record went through both handlers and was not dropped on the way.
    if (CorvanMirelModule::CurrentStatus().pressure != 2500.0f)
        state.SkipWithError("the record did not arrive");
    // Both benchmarks count the record's size once per iteration, which makes their bytes per
    // second comparable.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(record.size()));
}
BENCHMARK(CopyDataIntoCurrentStatus);

void PlainMemcpyOfTheRecord(benchmark::State& state) {
    const auto record = SampleRecord();
    std::array<BYTE, CCorvanMirelStatus::WireSize> copy{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(record.data());
        std::memcpy(copy.data(), record.data(), record.size());
        benchmark::DoNotOptimize(copy.data());
        // Together with the pointer handed over above, this forces the copied bytes to be really
        // written in each pass.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(record.size()));
}
BENCHMARK(PlainMemcpyOfTheRecord);

} // namespace
