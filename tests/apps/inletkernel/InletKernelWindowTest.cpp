// The kernel's window as the module's menus and the host reach it: requests by their registered
// numbers, the method by atom, the status on the three channels.

#include "apps/inletkernel/InletKernelWindow.h"

#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "host/method/CorvanMirelMethod.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "module/CGlobalInletStatusShareMem.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Each test opens the kernel itself through Open, since the options differ, and then talks to it
// through window messages. State is read straight from the kernel object to check what a request
// did.
class InletKernelWindowTest : public ::testing::Test {
protected:
    // The ASSERT lines leave only this function, not the test that called it. They also require it
    // to return void.
    void Open(KernelOptions options = {}) {
        kernel = std::make_unique<InletKernelWindow>(std::move(options));
        std::string error;
        ASSERT_TRUE(kernel->Open(error)) << error;
        // The other helpers look the window up by class, so this makes sure they will reach this
        // kernel and not another window.
        ASSERT_EQ(FindWindow(GetInletKernelClass(), nullptr), kernel->GetSafeHwnd());
    }
    LRESULT Request(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        // SendMessage returns only after the window has handled the request, so its result is the
        // kernel's own answer: in these tests 1 for accepted and 0 for refused.
        return ::SendMessage(FindWindow(GetInletKernelClass(), nullptr), message, wParam, lParam);
    }
    // The request with an atom naming `path`, deleted again when the call returns, as the menus do.
    LRESULT RequestWithMethod(UINT message, const std::string& path) {
        // The atom travels in lParam. Because the request is handled before Request returns,
        // deleting the atom right afterwards cannot take the path away too early.
        const ATOM atom = GlobalAddAtom(path.c_str());
        const LRESULT result = Request(message, 0, atom);
        GlobalDeleteAtom(atom);
        return result;
    }
    std::string SavedMethod() {
        const std::string path =
            (std::filesystem::temp_directory_path() / ("kernel-method-" + session.SessionName() + ".mth"))
                .string();
        CorvanMirelMethod method;
        // A flow of 8 differs from the 5 that a new method has, so the saved file is not just a
        // copy of the defaults.
        method.pumpInitialCons->flow = 8.0f;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(method.SaveMethodToDiskFile(path.c_str()));
        saved.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const std::string& path : saved)
            std::filesystem::remove(path);
    }

    // The session is declared before the kernel, so it is destroyed after it: the kernel's window
    // still has its session while it closes.
    TestSession session;
    std::unique_ptr<InletKernelWindow> kernel;
    std::vector<std::string> saved;
};

TEST_F(InletKernelWindowTest, ReportsToTheStatusWindowByCopyDataAndOnceASecondTheSystemRecord) {
    Open();
    RecordingWindow status("StatusView", "status");
    EXPECT_EQ(Request(WM_INLETKERNEL_STATUSWINDOW, reinterpret_cast<WPARAM>(status.GetSafeHwnd())), 1);
    session.Advance(1000);
    const UINT direct = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus_Direct");
    int instrument = 0;
    int system = 0;
    for (const RecordingWindow::Received& received : status.MessagesOf(WM_COPYDATA)) {
        EXPECT_EQ(received.wParam, reinterpret_cast<WPARAM>(kernel->GetSafeHwnd()));
        // Tag and size are checked together, so a record of the wrong length is not counted and
        // shows up as a wrong total.
        if (received.copyDataTag == direct && received.copyData.size() == 3200)
            ++instrument;
        if (received.copyDataTag == WM_INLETKERNEL_SYSTEMSTATUS && received.copyData.size() == 2136)
            ++system;
    }
    // One record at once and 1000 / 200 = 5 more in the second give 6.
    EXPECT_EQ(instrument, 6) << "one at once, then every 200 ms";
    EXPECT_GE(system, 1);
    // Handle 0 is a valid request that ends the reports and is answered with 1, unlike a handle
    // that names no window.
    EXPECT_EQ(Request(WM_INLETKERNEL_STATUSWINDOW, 0), 1);
    status.Clear();
    session.Advance(1000);
    EXPECT_EQ(status.Count(WM_COPYDATA), 0) << "reports stop when the host names no window";
}

// The record's address goes directly in lParam, which can only work because sender and receiver
// share this process.
TEST_F(InletKernelWindowTest, DirectChannelSendsTheRecordByAddress) {
    KernelOptions options;
    options.channel = KernelStatusPublisher::RecordChannel::DirectMessage;
    Open(std::move(options));
    RecordingWindow status("StatusView", "status");
    const UINT direct = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus_Direct");
    std::string statusText;
    status.OnReceive(direct, [&](WPARAM, LPARAM lParam) {
        // The text is copied while the message is being handled, so the test keeps no pointer into
        // the kernel's record. It is read from byte 1044 up to its terminating zero.
        statusText = reinterpret_cast<const char*>(lParam) + 1044;
        return LRESULT(1);
    });
    Request(WM_INLETKERNEL_STATUSWINDOW, reinterpret_cast<WPARAM>(status.GetSafeHwnd()));
    EXPECT_EQ(statusText, "Idle");
    EXPECT_EQ(status.Count(WM_COPYDATA), 0);
}

TEST_F(InletKernelWindowTest, RefusesAStatusWindowThatIsNotThere) {
    Open();
    EXPECT_EQ(Request(WM_INLETKERNEL_STATUSWINDOW, 0x7FFF0), 0);
    // Refusing must also leave no window stored, or later reports would go to a handle that is not
    // there.
    EXPECT_EQ(kernel->Publisher().StatusWindow(), nullptr);
}

// With a host process set, a window that belongs to any other process is refused. The tests that
// leave hostProcess at its default have the same kind of window accepted.
TEST_F(InletKernelWindowTest, TakesTheStatusWindowFromItsHostAlone) {
    KernelOptions options;
    // Another process is the host: this one's own naming is a stranger's.
    options.hostProcess = getppid();
    Open(std::move(options));
    RecordingWindow status("StatusView", "status");
    EXPECT_EQ(Request(WM_INLETKERNEL_STATUSWINDOW, reinterpret_cast<WPARAM>(status.GetSafeHwnd())), 0);
    // A full second would have brought several reports, so a count of zero shows that the refusal
    // also stopped the sending.
    session.Advance(1000);
    EXPECT_EQ(status.Count(WM_COPYDATA), 0);
    EXPECT_EQ(kernel->Publisher().StatusWindow(), nullptr);
}

TEST_F(InletKernelWindowTest, PublishesTheSharedBlockAndTheStatusItems) {
    Open();
    Request(WM_INLETKERNEL_SYSTEMON);
    session.Advance(10000);
    CGlobalInletStatusShareMem block;
    float flow = 0.0f;
    ASSERT_TRUE(block.GetValue(GlobalStatusInletLayout::PumpFlow, flow));
    EXPECT_FLOAT_EQ(flow, 5.0f) << "µl/min, the new method's flow";
    float pressure = 0.0f;
    block.GetValue(GlobalStatusInletLayout::PumpPressure, pressure);
    // The pressure is compared with the simulated LC's own state instead of a fixed number, so
    // this checks the publishing and not the pressure model.
    EXPECT_FLOAT_EQ(pressure, kernel->Lc().State().pressure);
    int error = 0;
    ASSERT_TRUE(OrvStatusGetInt(OrvStatusItems::ErrorState, &error));
    EXPECT_EQ(error, 1);
    int operate = 0;
    OrvStatusGetInt(OrvStatusItems::OperateColour, &operate);
    EXPECT_EQ(operate, 1) << "green while the pump delivers";
}

// The requests build on one another, so their order matters: a run has to be active for the busy
// answer, and the pump has to be off before the generic request can be seen to switch it on.
TEST_F(InletKernelWindowTest, AnswersEveryRequestOfTheMenus) {
    Open();
    const std::string method = SavedMethod();
    EXPECT_EQ(Request(WM_INLETKERNEL_SYSTEMON), 1);
    EXPECT_TRUE(kernel->Lc().State().pumpOn);
    EXPECT_EQ(Request(WM_INLETKERNEL_LAMPON), 1);
    EXPECT_EQ(kernel->Lc().State().statusText, "Lamp Ignition");
    EXPECT_EQ(RequestWithMethod(WM_INLETKERNEL_METHODLOAD, method), 1);
    EXPECT_EQ(kernel->Lc().Method().path, method);
    EXPECT_EQ(RequestWithMethod(WM_INLETKERNEL_METHODRUN, method), 1);
    EXPECT_TRUE(kernel->Lc().IsBusy());
    // The same file is accepted as soon as the run has been stopped, so this refusal comes from
    // the running method and not from the path.
    EXPECT_EQ(RequestWithMethod(WM_INLETKERNEL_GRADIENTRUN, method), 0) << "busy";
    EXPECT_EQ(Request(WM_INLETKERNEL_METHODSTOP), 1);
    EXPECT_EQ(Request(WM_INLETKERNEL_METHODSTOP), 0) << "nothing to stop";
    EXPECT_EQ(RequestWithMethod(WM_INLETKERNEL_GRADIENTRUN, method), 1);
    EXPECT_TRUE(kernel->Lc().State().runActive);
    EXPECT_EQ(Request(WM_INLETKERNEL_DADSTART), 1);
    EXPECT_EQ(Request(WM_INLETKERNEL_DADSTOP), 1);
    EXPECT_EQ(Request(WM_INLETKERNEL_RESETCOMMS), 1);
    EXPECT_EQ(Request(WM_INLETKERNEL_LAMPOFF), 1);
    EXPECT_EQ(Request(WM_INLETKERNEL_SYSTEMOFF), 1);
    EXPECT_FALSE(kernel->Lc().State().pumpOn);
    EXPECT_EQ(Request(WM_INLETKERNEL_GENERICREQUEST, InletKernelRequests::PumpOnNoRamp), 1);
    EXPECT_TRUE(kernel->Lc().State().pumpOn);
    EXPECT_EQ(Request(WM_INLETKERNEL_GENERICREQUEST, InletKernelRequests::PurgeAndPrimeToggle), 1);
    EXPECT_TRUE(kernel->Lc().State().purgePrime);
    // For these codes only the answer is checked. The code is printed on failure because the loop
    // would not tell otherwise which one was refused.
    for (const WPARAM code :
         {InletKernelRequests::OpenDiagnostics, InletKernelRequests::UserConfigurationChanged,
          InletKernelRequests::BedLayoutAccepted, InletKernelRequests::PlateExchange,
          InletKernelRequests::LiftAction})
        EXPECT_EQ(Request(WM_INLETKERNEL_GENERICREQUEST, code), 1) << code;
    EXPECT_EQ(Request(WM_INLETKERNEL_GENERICREQUEST, 0x99999), 0) << "unknown";
}

TEST_F(InletKernelWindowTest, MethodRequestsWithoutAReadableFileAreRefused) {
    Open();
    EXPECT_EQ(Request(WM_INLETKERNEL_METHODRUN, 0, 0), 0) << "no atom";
    // An atom has 16 bits and this value needs 17. Simply cutting it down would give 0x2345, which
    // might be somebody's real atom.
    EXPECT_EQ(Request(WM_INLETKERNEL_METHODRUN, 0, 0x12345), 0) << "not an atom";
    EXPECT_EQ(RequestWithMethod(WM_INLETKERNEL_METHODRUN, "/nonexistent/method.mth"), 0);
    // This device opens and reads without an error but has no end, so a loader that reads until
    // the end of the file would not come back.
    EXPECT_EQ(RequestWithMethod(WM_INLETKERNEL_METHODLOAD, "/dev/zero"), 0);
    EXPECT_FALSE(kernel->Lc().IsBusy());
}

// The loss lasts from second 1 to second 3. The first requests come at 1.4 s, inside it, and the
// last one at 1.4 + 2.0 = 3.4 s, after it.
TEST_F(InletKernelWindowTest, DoesNothingWhileTheLcDoesNotAnswer) {
    KernelOptions options;
    std::string error;
    ASSERT_TRUE(options.faults.AddLine("1 commloss for 2", error)) << error;
    Open(std::move(options));
    session.Advance(1400);
    EXPECT_EQ(Request(WM_INLETKERNEL_SYSTEMON), 0);
    EXPECT_FALSE(kernel->Lc().State().pumpOn);
    // Even the request to reset the communication is refused during the loss, so it cannot be used
    // to end the fault early.
    EXPECT_EQ(Request(WM_INLETKERNEL_RESETCOMMS), 0);
    session.Advance(2000);
    EXPECT_EQ(Request(WM_INLETKERNEL_RESETCOMMS), 1);
    // The error state reads 1 again, the same value that is published when no fault is active.
    EXPECT_EQ(kernel->Lc().State().error, 1);
}

} // namespace
