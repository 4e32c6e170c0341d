// Delivery of status records through copy-data into a window's status handlers, as the status view
// uses it. The test window converts the wire bytes with FromWire, as the status handlers do.

#include "status/StatusDelivery.h"

#include "host/inlet/InletKernelMessages.h"
#include "module/ModuleMessages.h"
#include "platform/testing/TestSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/MessageTable.h"
#include "platform/window/WindowApi.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CInletSystemStatus.h"
#include "tests/module/StartedModule.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Stands in for a window that receives status. Messages that reach a status handler are logged in
// handled and the converted record is kept; message ids from 0xC000 up that reach default handling
// are logged in defaulted. A test can so tell which way a message went and with what parameters.
class CStatusTargetWnd : public CWnd {
public:
    struct Call {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    // The table is a function-local static, built at the first call and shared by the windows of
    // this class. Both instrument status messages lead to the same handler, which tells them apart
    // only by the id it logs.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{
            &CWnd::GetThisMessageMap(),
            {
                OnRegistered(WM_CORVANMIREL_EXTRASTATUS, &CStatusTargetWnd::OnCorvanMirelStatus),
                OnRegistered(WM_CORVANMIREL_EXTRASTATUS_DIRECT, &CStatusTargetWnd::OnCorvanMirelStatus),
                OnRegistered(WM_INLETKERNEL_SYSTEMSTATUS, &CStatusTargetWnd::OnSystemStatus),
                OnMessage(WM_COPYDATA, &CStatusTargetWnd::OnCopyData),
            }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The window creates itself, so a test only has to make the object. The members are already
    // initialised when the body runs, so a message sent during CreateEx can be logged. The title
    // "status" is six characters long, which a later test relies on to see that the text was not
    // changed.
    CStatusTargetWnd() { CreateEx(0, nullptr, "status", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0); }

    // Logs the call before looking at lParam, so a delivery without a record still shows up in
    // handled. A zero lParam gives 0 and leaves instrumentStatus as it was; otherwise lParam is
    // taken as the address of at least WireSize readable bytes and the answer is 1.
    LRESULT OnCorvanMirelStatus(WPARAM wParam, LPARAM lParam) {
        handled.push_back({GetCurrentMessage()->message, wParam, lParam});
        if (lParam == 0)
            return 0;
        instrumentStatus =
            CCorvanMirelStatus::FromWire(reinterpret_cast<const void*>(lParam), CCorvanMirelStatus::WireSize);
        return 1;
    }
    // Follows the same pattern as the instrument handler: log first, answer 0 without a record,
    // otherwise convert and answer 1. That 1 is what a direct SendMessage gets back.
    LRESULT OnSystemStatus(WPARAM wParam, LPARAM lParam) {
        handled.push_back({GetCurrentMessage()->message, wParam, lParam});
        if (lParam == 0)
            return 0;
        systemStatus =
            CInletSystemStatus::FromWire(reinterpret_cast<const void*>(lParam), CInletSystemStatus::WireSize);
        return 1;
    }
    // Passes the descriptor on unopened. The value returned by DeliverCopyData becomes the answer
    // to the sender's SendMessage, which is what the tests compare with TRUE.
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam) {
        return StatusDelivery::DeliverCopyData(*this, wParam, lParam);
    }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Registered window messages have ids from 0xC000 to 0xFFFF. Keeping to that range leaves
        // out ordinary traffic such as creation messages, so a test can expect exactly one entry
        // here.
        if (message >= 0xC000)
            defaulted.push_back({message, wParam, lParam});
        return CWnd::DefWindowProc(message, wParam, lParam);
    }

    std::vector<Call> handled;
    std::vector<Call> defaulted;
    // Empty until a handler has converted a record. A test that sends more than once resets it in
    // between, so that a value proves the latest delivery.
    std::optional<CCorvanMirelStatus> instrumentStatus;
    std::optional<CInletSystemStatus> systemStatus;
};

// Gives the float fields values that differ from one another, so a conversion that exchanged two
// of them would change the bytes written back by ToWire. The four texts differ for the same
// reason.
CCorvanMirelStatus RunningInstrument() {
    CCorvanMirelStatus status;
    status.running = 1;
    status.error = 2;
    status.notReady = 1;
    status.SetErrorInfo("Pump overpressure");
    status.SetNotReadyInfo("Equilibrating");
    status.SetStatusInfo("Running");
    status.SetStopText("Stop at 12.0");
    status.time = 3.5f;
    status.flow = 0.3f;
    status.auxFlow = 0.05f;
    status.percentA = 40.0f;
    status.percentB = 55.0f;
    status.percentC = 5.0f;
    status.pressure = 2500.0f;
    status.auxPressure = 800.0f;
    status.pumpOn = 1;
    status.ventValve = 1;
    status.solventSelectValve = 3;
    status.injectorValve = 0;
    status.streamSelectValve = 2;
    status.divertValve = 0;
    status.lamp = 1;
    status.runActive = 1;
    status.columnTemperature = 35.0f;
    return status;
}

// Builds an equal record at each call, so a test can send one and compare what arrives with a
// fresh one. The numeric fields are set through accessors that return references.
CInletSystemStatus IdleSystem() {
    CInletSystemStatus status;
    status.GetNotReady() = 2;
    status.SetNotReadyInfo("Door open");
    status.SetStatusInfo("Idle");
    status.GetFlow() = 0.2f;
    status.GetHighPressure() = 1500.0f;
    status.GetLamp() = 1;
    return status;
}

class StatusDeliveryTest : public ::testing::Test {
protected:
    // Wraps a block as copy-data: dwData carries the id of the message to deliver, cbData the
    // length and lpData the address. The descriptor lives on the stack, which is enough because
    // SendMessage returns only after the window has answered. The const_cast is needed because
    // lpData is not a pointer to const.
    LRESULT SendCopyData(UINT message, const void* bytes, std::size_t count) {
        COPYDATASTRUCT copyData;
        copyData.dwData = message;
        copyData.cbData = static_cast<DWORD>(count);
        copyData.lpData = const_cast<void*>(bytes);
        return SendMessage(window->m_hWnd, WM_COPYDATA, sender, reinterpret_cast<LPARAM>(&copyData));
    }

    // The order of these members matters: the session comes first, then the started module, then
    // the window. Destruction runs the other way, so the window is gone before the module shuts
    // down and the module before the session ends.
    TestSession session;
    StartedModule module;
    std::unique_ptr<CStatusTargetWnd> window = std::make_unique<CStatusTargetWnd>();
    const WPARAM sender = 0x4321;
};

TEST_F(StatusDeliveryTest, AnInstrumentRecordArrivesFieldForField) {
    const CCorvanMirelStatus sent = RunningInstrument();
    const auto bytes = sent.ToWire();
    for (UINT message : {WM_CORVANMIREL_EXTRASTATUS, WM_CORVANMIREL_EXTRASTATUS_DIRECT}) {
        window->handled.clear();
        // Cleared for each message, so that the record found below comes from this pass and not
        // from the one before.
        window->instrumentStatus.reset();

        EXPECT_EQ(SendCopyData(message, bytes.data(), bytes.size()), TRUE);

        ASSERT_EQ(window->handled.size(), 1u);
        EXPECT_EQ(window->handled[0].message, message);
        EXPECT_EQ(window->handled[0].wParam, sender);
        // The handler sees the address of the sender's own bytes, so the block is passed on in
        // place and must stay alive until the send returns.
        EXPECT_EQ(window->handled[0].lParam, reinterpret_cast<LPARAM>(bytes.data()));
        ASSERT_TRUE(window->instrumentStatus.has_value());
        // Writing the received record out again compares the whole wire form at once; the checks
        // after it name single fields to make a failure easier to read.
        EXPECT_EQ(window->instrumentStatus->ToWire(), bytes);
        EXPECT_EQ(window->instrumentStatus->GetErrorInfo().GetStdString(), "Pump overpressure");
        EXPECT_EQ(window->instrumentStatus->streamSelectValve, 2);
        EXPECT_EQ(window->instrumentStatus->columnTemperature, 35.0f);
    }
}

TEST_F(StatusDeliveryTest, ASystemRecordIsHandledAsIfSentDirectly) {
    const auto bytes = IdleSystem().ToWire();
    const LRESULT direct = SendMessage(window->m_hWnd, WM_INLETKERNEL_SYSTEMSTATUS, sender,
                                       reinterpret_cast<LPARAM>(bytes.data()));
    ASSERT_TRUE(window->systemStatus.has_value());
    // Copied out before the reset, since the second delivery has to fill systemStatus anew to
    // prove anything.
    const CInletSystemStatus receivedDirectly = *window->systemStatus;
    window->systemStatus.reset();

    EXPECT_EQ(SendCopyData(WM_INLETKERNEL_SYSTEMSTATUS, bytes.data(), bytes.size()), TRUE);

    EXPECT_EQ(direct, 1);
    // Entry 0 is the direct send and entry 1 the copy-data delivery; message, sender and address
    // have to agree between them.
    ASSERT_EQ(window->handled.size(), 2u);
    EXPECT_EQ(window->handled[1].message, window->handled[0].message);
    EXPECT_EQ(window->handled[1].wParam, window->handled[0].wParam);
    EXPECT_EQ(window->handled[1].lParam, window->handled[0].lParam);
    ASSERT_TRUE(window->systemStatus.has_value());
    EXPECT_TRUE(*window->systemStatus == receivedDirectly);
    EXPECT_TRUE(*window->systemStatus == IdleSystem());
}

TEST_F(StatusDeliveryTest, AMessageTheWindowDoesNotHandleGoesToDefaultHandling) {
    const std::vector<BYTE> block(16, 0xAB);
    EXPECT_EQ(SendCopyData(WM_LEFTBTN_ON_IMAGE_PRESSED, block.data(), block.size()), TRUE);

    EXPECT_TRUE(window->handled.empty());
    // The message has no entry in the table, so it ends in DefWindowProc, still with the sender as
    // wParam and the block's address as lParam.
    ASSERT_EQ(window->defaulted.size(), 1u);
    EXPECT_EQ(window->defaulted[0].message, WM_LEFTBTN_ON_IMAGE_PRESSED);
    EXPECT_EQ(window->defaulted[0].wParam, sender);
    EXPECT_EQ(window->defaulted[0].lParam, reinterpret_cast<LPARAM>(block.data()));
}

// Each block is exactly as long as it says, on the heap, so reading past it would be caught.
TEST_F(StatusDeliveryTest, AShortBlockIsDeliveredWithoutARecord) {
    // Covers one byte too few, far too few, and a complete record of the other kind: a system
    // record of 2136 bytes is too short for the 3200 that an instrument message needs.
    const struct {
        UINT message;
        std::size_t size;
    } cases[] = {
        {WM_CORVANMIREL_EXTRASTATUS, CCorvanMirelStatus::WireSize - 1},
        {WM_CORVANMIREL_EXTRASTATUS_DIRECT, 100},
        {WM_CORVANMIREL_EXTRASTATUS, CInletSystemStatus::WireSize},
        {WM_INLETKERNEL_SYSTEMSTATUS, CInletSystemStatus::WireSize - 1},
        {WM_INLETKERNEL_SYSTEMSTATUS, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " with " << c.size << " bytes");
        window->handled.clear();
        const std::vector<BYTE> block(c.size, 0x5A);

        EXPECT_EQ(SendCopyData(c.message, block.data(), block.size()), TRUE);

        ASSERT_EQ(window->handled.size(), 1u);
        EXPECT_EQ(window->handled[0].message, c.message);
        // The handler is still called, but with 0 in place of the block's address, so it has
        // nothing to convert.
        EXPECT_EQ(window->handled[0].lParam, 0);
    }
    // The loop does not reset these, so one check after it covers all the cases.
    EXPECT_FALSE(window->instrumentStatus.has_value());
    EXPECT_FALSE(window->systemStatus.has_value());
}

TEST_F(StatusDeliveryTest, AnEmptyBlockIsDeliveredWithoutARecord) {
    EXPECT_EQ(SendCopyData(WM_CORVANMIREL_EXTRASTATUS_DIRECT, nullptr, 0), TRUE);
    ASSERT_EQ(window->handled.size(), 1u);
    EXPECT_EQ(window->handled[0].lParam, 0);
}

TEST_F(StatusDeliveryTest, ABlockCannotMakeTheWindowActOnASystemMessage) {
    std::vector<BYTE> block(64, 0);
    // Were they passed on, WM_CLOSE or WM_DESTROY could end the window, and WM_SETTEXT would read
    // the zero bytes as an empty title, giving length 0 instead of 6. The sender is answered TRUE
    // all the same.
    for (UINT message : {UINT(WM_CLOSE), UINT(WM_DESTROY), UINT(WM_COPYDATA), UINT(WM_SETTEXT)}) {
        SCOPED_TRACE(message);
        EXPECT_EQ(SendCopyData(message, block.data(), block.size()), TRUE);
    }
    EXPECT_TRUE(IsWindow(window->m_hWnd));
    EXPECT_TRUE(window->handled.empty());
    EXPECT_EQ(window->GetWindowTextLength(), 6); // still "status"
}

// With lParam 0 there is no descriptor to read a message id or length from, so no handler runs.
TEST_F(StatusDeliveryTest, NoDescriptorIsStillAnsweredTrue) {
    EXPECT_EQ(SendMessage(window->m_hWnd, WM_COPYDATA, sender, 0), TRUE);
    EXPECT_TRUE(window->handled.empty());
}

// A size of 0 stands for a message that carries no status record, as with the update message and
// id 0. This test has no fixture, so it makes session and module itself, in the same order.
TEST(StatusRecordSizes, FollowTheMessageThatCarriesTheRecord) {
    TestSession session;
    StartedModule module;
    EXPECT_EQ(StatusDelivery::RecordSizeOf(WM_CORVANMIREL_EXTRASTATUS), 3200u);
    EXPECT_EQ(StatusDelivery::RecordSizeOf(WM_CORVANMIREL_EXTRASTATUS_DIRECT), 3200u);
    EXPECT_EQ(StatusDelivery::RecordSizeOf(WM_INLETKERNEL_SYSTEMSTATUS), 2136u);
    EXPECT_EQ(StatusDelivery::RecordSizeOf(WM_CORVANMIREL_UPDATEVIEW), 0u);
    EXPECT_EQ(StatusDelivery::RecordSizeOf(0), 0u);
}

} // namespace
