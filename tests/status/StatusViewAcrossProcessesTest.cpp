// The status view and its tab control as another process of the session reaches them through the
// session's socket: a status record comes across only as copy-data; the status messages and the
// control messages whose lParam is the address of a record or a structure are refused there unread.

#include "StatusViewHost.h"
#include "config/ConfigurationStore.h"
#include "host/inlet/InletKernelMessages.h"
#include "module/ModuleMessages.h"
#include "platform/controls/ControlMessages.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WireMessage.h"
#include "status/CCorvanMirelPDAStatusPage.h"
#include "tests/module/StartedModule.h"
#include "tests/support/RawSessionPeer.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// The first window of class `className` among the descendants of `parent`.
HWND DescendantOfClass(HWND parent, const std::string& className) {
    for (const HWND child : CWindowSession::RecordOf(parent)->children) {
        char name[64] = {};
        GetClassName(child, name, sizeof name);
        if (name == className)
            return child;
        if (const HWND found = DescendantOfClass(child, className))
            return found;
    }
    return nullptr;
}

class StatusViewAcrossProcessesTest : public ::testing::Test {
protected:
    StatusViewAcrossProcessesTest() {
        SetGradientMode(2);
        host.Open(2);
    }

    // This process answers the frames of its own socket while it waits.
    std::optional<std::uint64_t> AnswerTo(std::uint32_t id) {
        return raw.AnswerTo(id, [] { CWindowSession::Current().DispatchPending(); });
    }

    TestSession session;
    StartedModule module;
    StatusViewHost host{session};
    RawSessionPeer raw{getpid()};
};

TEST_F(StatusViewAcrossProcessesTest, MessagesCarryingAnAddressAreRefusedAndTheRecordArrivesAsCopyData) {
    ASSERT_TRUE(raw.IsOpen());
    const HWND tabs = DescendantOfClass(host.Window(), WC_TABCONTROL);
    ASSERT_NE(tabs, nullptr);
    constexpr LPARAM notAnAddress = 0x41414141;
    const struct {
        const char* what;
        HWND window;
        UINT message;
    } cases[] = {
        {"system status", host.Window(), WM_INLETKERNEL_SYSTEMSTATUS.Number()},
        {"instrument status", host.Window(), WM_CORVANMIREL_EXTRASTATUS},
        {"instrument status shown at once", host.Window(), WM_CORVANMIREL_EXTRASTATUS_DIRECT},
        {"a tab's item", tabs, TCM_GETITEM},
    };
    std::uint32_t id = 0;
    for (const auto& sent : cases) {
        ASSERT_TRUE(raw.WriteMessage(WireMessage::PostFrame, 0, sent.window, sent.message, notAnAddress))
            << sent.what;
        ASSERT_TRUE(raw.WriteMessage(WireMessage::SendFrame, ++id, sent.window, sent.message, notAnAddress))
            << sent.what;
        EXPECT_EQ(AnswerTo(id), std::optional<std::uint64_t>(0)) << sent.what;
    }

    CInletSystemStatus system;
    system.SetStatusInfo("Idle");
    const auto bytes = system.ToWire();
    ASSERT_TRUE(raw.WriteCopyData(++id, host.Window(), WM_INLETKERNEL_SYSTEMSTATUS.Number(),
                                  std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    EXPECT_EQ(AnswerTo(id), std::optional<std::uint64_t>(TRUE));
    EXPECT_EQ(host.PageAt<CCorvanMirelPDAStatusPage>(2).GetCurrentStateText(), "Idle");
}

} // namespace
