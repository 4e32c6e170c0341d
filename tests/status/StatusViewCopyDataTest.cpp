// The copy-data step of the status view: a block sent by another window of the session is handled
// exactly as the message it names, sent directly; a block that is short or names no registered
// status message cannot make the view read past it or act on it.

#include "StatusViewHost.h"
#include "config/ConfigurationStore.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/StatusReportMessages.h"
#include "module/ModuleMessages.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "status/CCorvanMirelPDAStatusPage.h"
#include "tests/module/StartedModule.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The real view, also noting which registered numbers reach its default handling.
class ObservedStatusView : public CCorvanMirelStatusView {
public:
    struct Call {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    // Notes the message and then forwards it, so the view behaves as it would without the
    // recording. The lower bound keeps ordinary window messages, such as those of creation and
    // painting, out of the list; a test can therefore expect exactly one entry after one send.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message >= MIN_REGISTERED_MESSAGE)
            defaulted.push_back({message, wParam, lParam});
        return CCorvanMirelStatusView::DefWindowProc(message, wParam, lParam);
    }

    std::vector<Call> defaulted;
};

// The texts and numbers are set to recognisable values, so a field that was not delivered shows up
// against a freshly constructed record.
CCorvanMirelStatus RunningInstrument() {
    CCorvanMirelStatus status;
    status.running = 1;
    status.SetErrorInfo("Pump overpressure");
    status.SetStopText("Stop at 12.0");
    status.time = 3.5f;
    status.flow = 0.3f;
    status.auxFlow = 0.05f;
    status.percentA = 40.0f;
    status.streamSelectValve = 2;
    status.divertValve = 0;
    status.columnTemperature = 35.0f;
    return status;
}

class StatusViewCopyDataTest : public ::testing::Test {
protected:
    // The mode is set before the view is constructed, because Open sets it only once it has been
    // handed the finished view. The view is held by a raw pointer: it goes away with its window
    // when the host tears down the frame.
    StatusViewCopyDataTest() {
        SetGradientMode(2);
        view = new ObservedStatusView;
        host.Open(2, view);
    }

    const CCorvanMirelStatus& Current() const { return CCorvanMirelStatusView::CurrentStatus(); }

    // Declaration order matters here. The host takes the session by reference, and members are
    // destroyed in reverse, so the host closes its frame while the session and the started module
    // still exist.
    TestSession session;
    StartedModule module;
    StatusViewHost host{session};
    ObservedStatusView* view = nullptr;
    CWnd sender;
    // Runs as a member initialiser, so it must stay below the sender it creates a window for. The
    // handle is kept as a WPARAM because that is how copy-data names the sending window.
    WPARAM senderHandle = [this] {
        sender.CreateEx(0, nullptr, "kernel", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        return reinterpret_cast<WPARAM>(sender.GetSafeHwnd());
    }();
};

TEST_F(StatusViewCopyDataTest, AnInstrumentRecordFromAnotherWindowBecomesTheCurrentRecordFieldForField) {
    const CCorvanMirelStatus sent = RunningInstrument();
    for (UINT message : {UINT(WM_CORVANMIREL_EXTRASTATUS), UINT(WM_CORVANMIREL_EXTRASTATUS_DIRECT)}) {
        SCOPED_TRACE(message);
        // Starts each pass from a blank record; otherwise the second message would pass on the
        // values the first one left behind.
        CCorvanMirelStatusView::CurrentStatus() = CCorvanMirelStatus();

        EXPECT_EQ(host.SendCopyData(message, sent, senderHandle), TRUE);

        EXPECT_EQ(Current().GetStopText(), "Stop at 12.0");
        EXPECT_EQ(Current().streamSelectValve, 2);
        EXPECT_EQ(Current().columnTemperature, 35.0f);
    }
    // The record's flow of 0.3 is shown multiplied by 1000 with three decimals, hence 300.000.
    EXPECT_EQ(host.SolventText(IDC_SOLVENT_FLOW), "300.000");
}

TEST_F(StatusViewCopyDataTest, ASystemRecordIsHandledExactlyAsIfSentDirectly) {
    CInletSystemStatus system;
    system.SetStatusInfo("Idle");
    const auto bytes = system.ToWire();
    auto& detector = host.PageAt<CCorvanMirelPDAStatusPage>(2);

    EXPECT_EQ(host.Send(WM_INLETKERNEL_SYSTEMSTATUS, bytes.data()), 1);
    // Keeps the outcome of the direct send as the reference. After the second record goes through
    // copy-data, the current record must equal this one in every byte except for the status text,
    // which is replaced in the expected copy below.
    const auto direct = Current().ToWire();
    EXPECT_EQ(detector.GetCurrentStateText(), "Idle");
    system.SetStatusInfo("Idle again");
    CCorvanMirelStatusView::CurrentStatus().SetStatusInfo("");

    EXPECT_EQ(host.SendCopyData(WM_INLETKERNEL_SYSTEMSTATUS, system, senderHandle), TRUE);

    EXPECT_EQ(detector.GetCurrentStateText(), "Idle again");
    CCorvanMirelStatus expected = CCorvanMirelStatus::FromWire(direct.data(), direct.size()).value();
    expected.SetStatusInfo("Idle again");
    EXPECT_EQ(Current().ToWire(), expected.ToWire());
}

TEST_F(StatusViewCopyDataTest, ARegisteredMessageTheViewDoesNotHandleGoesToItsDefaultHandling) {
    const std::vector<BYTE> block(16, 0xAB);
    EXPECT_EQ(host.SendCopyData(WM_LEFTBTN_ON_IMAGE_PRESSED, block.data(), block.size(), senderHandle), TRUE);

    // Stops the test here on any other count, since the checks below index the first entry.
    ASSERT_EQ(view->defaulted.size(), 1u);
    EXPECT_EQ(view->defaulted[0].message, WM_LEFTBTN_ON_IMAGE_PRESSED);
    EXPECT_EQ(view->defaulted[0].wParam, senderHandle);
    // Compares addresses, not contents: the default handling is given the sender's own data
    // pointer as its lParam, and the sending window as its wParam.
    EXPECT_EQ(view->defaulted[0].lParam, reinterpret_cast<LPARAM>(block.data()));
}

TEST_F(StatusViewCopyDataTest, ANumberNobodyRegisteredIsNotDelivered) {
    const UINT unregistered = WM_LEFTBTN_ON_IMAGE_PRESSED + 100;
    // A full-sized block rules out length as the reason for the message being dropped. The sender
    // still gets TRUE.
    const std::vector<BYTE> block(CCorvanMirelStatus::WireSize, 0);
    EXPECT_EQ(host.SendCopyData(unregistered, block.data(), block.size(), senderHandle), TRUE);
    EXPECT_TRUE(view->defaulted.empty());
}

// Each block is exactly as long as it says, on the heap, so reading past it would be caught.
TEST_F(StatusViewCopyDataTest, AShortBlockChangesNothingAndIsAnsweredTrue) {
    // Puts a complete record in place first, so that any byte a short block managed to change
    // would differ from the saved state.
    host.SendCopyData(WM_CORVANMIREL_EXTRASTATUS_DIRECT, RunningInstrument(), senderHandle);
    const auto before = Current().ToWire();
    const std::string flowShown = host.SolventText(IDC_SOLVENT_FLOW);
    // The sizes sit at the edges: one byte under each record, nothing at all, and a whole system
    // record of 2136 bytes sent under a message that needs 3200.
    const struct {
        UINT message;
        std::size_t size;
    } cases[] = {
        {WM_CORVANMIREL_EXTRASTATUS, CCorvanMirelStatus::WireSize - 1},
        {WM_CORVANMIREL_EXTRASTATUS_DIRECT, 100},
        {WM_CORVANMIREL_EXTRASTATUS_DIRECT, CInletSystemStatus::WireSize},
        {WM_INLETKERNEL_SYSTEMSTATUS, CInletSystemStatus::WireSize - 1},
        {WM_INLETKERNEL_SYSTEMSTATUS, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " with " << c.size << " bytes");
        const std::vector<BYTE> block(c.size, 0x5A);
        const int counter = CCorvanMirelStatusView::StatusCounter();

        // An empty vector may return any pointer from data(), so the zero-length case passes null
        // explicitly.
        EXPECT_EQ(host.SendCopyData(c.message, block.empty() ? nullptr : block.data(), block.size()), TRUE);

        // The status counter still goes up by one for a short block, although the record and the
        // shown flow stay as they were.
        EXPECT_EQ(CCorvanMirelStatusView::StatusCounter(), counter + 1) << "delivered without a record";
        EXPECT_EQ(Current().ToWire(), before);
        EXPECT_EQ(host.SolventText(IDC_SOLVENT_FLOW), flowShown);
    }
}

TEST_F(StatusViewCopyDataTest, ABlockCannotMakeTheViewActOnASystemMessage) {
    std::vector<BYTE> block(64, 0);
    // The casts give the braced list a single element type. If the view acted on the first two,
    // its window would be gone by the check after the loop.
    for (UINT message : {UINT(WM_CLOSE), UINT(WM_DESTROY), UINT(WM_COPYDATA), UINT(WM_SETTEXT)}) {
        SCOPED_TRACE(message);
        EXPECT_EQ(host.SendCopyData(message, block.data(), block.size(), senderHandle), TRUE);
    }
    EXPECT_TRUE(IsWindow(host.Window()));
    EXPECT_EQ(SendMessage(host.Window(), WM_COPYDATA, senderHandle, 0), TRUE) << "no descriptor at all";
}

TEST(StatusRecordSizes, FollowTheMessageThatCarriesTheRecord) {
    TestSession session;
    StartedModule module;
    EXPECT_EQ(StatusReportMessages::RecordSizeOf(WM_CORVANMIREL_EXTRASTATUS), 3200u);
    EXPECT_EQ(StatusReportMessages::RecordSizeOf(WM_CORVANMIREL_EXTRASTATUS_DIRECT), 3200u);
    EXPECT_EQ(StatusReportMessages::RecordSizeOf(WM_INLETKERNEL_SYSTEMSTATUS), 2136u);
    EXPECT_EQ(StatusReportMessages::RecordSizeOf(WM_CORVANMIREL_UPDATEVIEW), 0u);
    EXPECT_EQ(StatusReportMessages::RecordSizeOf(0), 0u);
}

} // namespace
