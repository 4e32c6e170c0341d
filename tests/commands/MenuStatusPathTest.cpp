// The status view's menu update end to end: status messages to the view's window reach the real
// control and tools menus of the host frame, whose commands then follow the record.

#include "commands/CMirelControlMenu.h"
#include "commands/CMirelToolsMenu.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "module/ModuleMessages.h"
#include "platform/frames/CWinApp.h"
#include "resources/CorvanMirelIds.h"
#include "tests/module/StartedModule.h"
#include "tests/status/StatusViewHost.h"

#include <gtest/gtest.h>

namespace {

// The update pass must come first, because the menu's handlers set the item texts during it;
// without it the text could date from before the last record. MF_BYCOMMAND makes the lookup go by
// command id instead of position.
CString MenuBarText(CGenericFrame& frame, UINT id) {
    frame.UpdateCommandUI();
    CString text;
    frame.GetMenu()->GetMenuString(id, text, MF_BYCOMMAND);
    return text;
}

// The record reaches the tools menu only when the control menu is loaded as well. In the "tools
// menu only" row the message is still answered with TRUE, but the tools menu's running value stays
// 0.
TEST(MenuStatusPath, TheStatusViewHandsEachRecordToTheMenusThatAreLoaded) {
    const struct {
        const char* name;
        bool control;
        bool tools;
        bool controlUpdated;
        bool toolsUpdated;
    } cases[] = {
        {"both menus", true, true, true, true},
        {"control menu only", true, false, true, false},
        {"tools menu only", false, true, false, false},
        {"neither", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession session;
        StartedModule module;
        // This is set before the message goes out. The record sent below leaves notReady alone, so
        // the 2 found later in the control menu can only have come from the shared status.
        OrvStatusSetInt(OrvStatusItems::NotReadyState, 2);
        StatusViewHost host(session);
        host.Open(2);
        auto& frame = *DynamicDowncast<CGenericFrame>(AfxGetMainWnd());
        CMirelControlMenu* control = c.control ? new CMirelControlMenu(&frame) : nullptr;
        CMirelToolsMenu* tools = c.tools ? new CMirelToolsMenu(&frame) : nullptr;
        if (control != nullptr) {
            ASSERT_TRUE(frame.AddCommandMenu(control));
        }
        if (tools != nullptr) {
            ASSERT_TRUE(frame.AddCommandMenu(tools));
        }
        CCorvanMirelStatus pumping;
        pumping.pumpOn = 1;
        pumping.running = 1;

        EXPECT_EQ(host.SendCopyData(WM_CORVANMIREL_EXTRASTATUS_DIRECT, pumping), TRUE);

        if (control != nullptr) {
            EXPECT_EQ(control->GetStatus().pumpOn, c.controlUpdated ? 1 : 0);
            EXPECT_EQ(control->GetStatus().notReady, 2) << "as the view completed it";
            // With pumpOn and running both 1 the items offer the opposite action: "&Flow On" has
            // become "&Flow Off" and "Run &Method" has become "Stop &Method".
            EXPECT_EQ(MenuBarText(frame, ID_PUMP_ON), "&Flow Off");
            EXPECT_EQ(MenuBarText(frame, ID_RUN_METHOD), "Stop &Method");
        }
        if (tools != nullptr) {
            EXPECT_EQ(tools->GetStatus().running, c.toolsUpdated ? 1 : 0);
        }
    }
}

} // namespace
