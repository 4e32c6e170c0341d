// The status view driven as the inlet kernel drives it: status messages sent to its window, directly
// or in copy-data, and what its pages then show, what the command menus receive and what help opens.

#include "status/CCorvanMirelStatusView.h"

#include "StatusViewHost.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "module/ModuleMessages.h"
#include "platform/system/HelpViewer.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/DetectorStatusPageIds.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "resources/dialogs/ValveStatusPageIds.h"
#include "status/CCorvanMirelPDAStatusPage.h"
#include "status/CCorvanMirelSolventStatusPage.h"
#include "status/CCorvanMirelValveStatusPage.h"
#include "status/StatusTrace.h"
#include "tests/module/StartedModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Item = OrvStatusItems::Item;

// An instrument record whose values mostly differ from a fresh record and from RunningSystem, so a
// page that shows one of them reveals where it came from.
CCorvanMirelStatus PumpingInstrument() {
    CCorvanMirelStatus status;
    status.error = 2; // the view takes the state words from the shared-status items instead
    status.notReady = 2;
    status.SetErrorInfo("from the record");
    status.time = 3.5f;
    status.flow = 0.3f;
    status.pressure = 2500.0f;
    status.percentA = 40.0f;
    status.percentB = 60.0f;
    status.pumpOn = 1;
    status.ventValve = 1;
    status.solventSelectValve = 3;
    status.dadScan = 17;
    // Must not reach the detector page once a system status has come, because that message's own
    // status text replaces it.
    status.SetStatusInfo("from the instrument record");
    return status;
}

// Only the status text of this record is meant to be used. The states and the flow of 9.0 are
// there to show up if the view copied more than that.
CInletSystemStatus RunningSystem() {
    CInletSystemStatus status;
    status.GetError() = 2;
    status.GetNotReady() = 2;
    status.GetFlow() = 9.0f;
    status.SetStatusInfo("Gradient running");
    return status;
}

// Writes the two states and their texts where the view looks them up while it handles a message.
// They must therefore be published before the message is sent.
void PublishStates(int error, const char* errorText, int notReady, const char* notReadyText) {
    OrvStatusSetInt(Item::ErrorState, error);
    OrvStatusSetString(Item::ErrorText, errorText);
    OrvStatusSetInt(Item::NotReadyState, notReady);
    OrvStatusSetString(Item::NotReadyText, notReadyText);
}

class StatusViewTest : public ::testing::Test {
protected:
    // The error state published here is 1 while both record builders say 2, so a lamp showing 1
    // proves that the shared items won. The members, the session among them, are already built
    // when this body runs.
    StatusViewTest() { PublishStates(1, "", 2, "Door open"); }

    // The detector page is the third page, so a view must be open before this is called.
    std::string DetectorScan() {
        return host.PageAt<CCorvanMirelPDAStatusPage>(2).GetScanNumberText().GetString();
    }
    std::string DetectorState() {
        return host.PageAt<CCorvanMirelPDAStatusPage>(2).GetCurrentStateText().GetString();
    }

    // Declared first because the host is built from it. Members are destroyed in reverse order, so
    // the view's host goes before the module and the session it relies on.
    TestSession session;
    StartedModule module;
    StatusViewHost host{session};
};

TEST_F(StatusViewTest, IsMadeByItsRunTimeClassWithItsThreePagesInOrder) {
    // Modes 3 and 4 have a solvent template of their own. The others tried, including 7, get the
    // binary one.
    const struct {
        int mode;
        const char* solventTemplate;
    } modes[] = {
        {1, "CorvanMirel_SolventStatusPage_Binary"},  {2, "CorvanMirel_SolventStatusPage_Binary"},
        {3, "CorvanMirel_SolventStatusPage_Ternary"}, {4, "CorvanMirel_SolventStatusPage_AuxC"},
        {7, "CorvanMirel_SolventStatusPage_Binary"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.mode);
        // A host for each mode, so that one view is gone before the next is opened.
        StatusViewHost own(session);
        CCorvanMirelStatusView& view = own.Open(mode.mode);
        EXPECT_STREQ(view.GetRuntimeClass()->m_lpszClassName, "CCorvanMirelStatusView");
        EXPECT_EQ(view.m_strTitle, "Corvan Mirel Status");
        EXPECT_EQ(view.m_strDataTypeName, "CorvanMirelViewsData");
        // The count is asserted before the pages are fetched by index, and each page's type is
        // asserted before its template is read.
        ASSERT_EQ(view.GetPageCount(), 3);
        ASSERT_NE(DynamicDowncast<CCorvanMirelSolventStatusPage>(view.GetPage(0)), nullptr);
        EXPECT_EQ(view.GetPage(0)->GetTemplateName(), mode.solventTemplate);
        ASSERT_NE(DynamicDowncast<CCorvanMirelValveStatusPage>(view.GetPage(1)), nullptr);
        EXPECT_EQ(view.GetPage(1)->GetTemplateName(), "CorvanMirel_ValveStatusPage");
        ASSERT_NE(DynamicDowncast<CCorvanMirelPDAStatusPage>(view.GetPage(2)), nullptr);
        EXPECT_EQ(view.GetPage(2)->GetTemplateName(), "CorvanMirel_PDAStatusPage");
        EXPECT_EQ(view.GetTabControl().GetItemCount(), 3);
    }
}

// The real view, also counting the ticks of its own timer.
class TickCountingStatusView : public CCorvanMirelStatusView {
public:
    // Counts only the view's own timer and passes every message on, so the behaviour under test
    // remains that of the real view.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && wParam == kTimerId)
            ++ticks;
        return CCorvanMirelStatusView::WindowProc(message, wParam, lParam);
    }

    int ticks = 0;
};

TEST_F(StatusViewTest, CreationStartsTheFiveSecondTimerAndKeepsTheTitleAsUserData) {
    auto* counting = new TickCountingStatusView;
    CCorvanMirelStatusView& view = host.Open(2, counting);
    EXPECT_EQ(view.GetTimerId(), CCorvanMirelStatusView::kTimerId);
    // Compares addresses, not characters: the window's user data points into the title's own
    // buffer. Giving the title a new text could move that buffer and leave the stored pointer
    // behind.
    EXPECT_EQ(reinterpret_cast<const char*>(GetWindowLong(host.Window(), GWL_USERDATA)),
              view.m_strTitle.GetString());
    // Ending one millisecond early and then adding it shows that the period is exactly 5000 ms.
    session.Advance(4999);
    EXPECT_EQ(counting->ticks, 0);
    session.Advance(1);
    EXPECT_EQ(counting->ticks, 1);
    session.Advance(5000); // the ticks go to the base view, which does nothing with them
    EXPECT_EQ(counting->ticks, 2);
    EXPECT_TRUE(IsWindow(host.Window()));
}

TEST_F(StatusViewTest, AnExtraStatusChangesNoPageUntilTheNextSystemStatusShowsIt) {
    host.Open(2);
    // Taken beforehand, because this message only stores the record and the page must still show
    // the same text afterwards.
    const std::string flowBefore = host.SolventText(IDC_SOLVENT_FLOW);

    EXPECT_EQ(host.SendCopyData(WM_CORVANMIREL_EXTRASTATUS, PumpingInstrument()), TRUE);

    EXPECT_EQ(host.SolventText(IDC_SOLVENT_FLOW), flowBefore);
    EXPECT_EQ(CCorvanMirelStatusView::CurrentStatus().flow, 0.3f);
    EXPECT_EQ(CCorvanMirelStatusView::CurrentStatus().error, 2) << "taken as it came";

    // Kept in a variable because the message carries only a pointer to these bytes, which have to
    // live until the send returns.
    const auto system = RunningSystem().ToWire();
    EXPECT_EQ(host.Send(WM_INLETKERNEL_SYSTEMSTATUS, system.data()), 1);

    // The page shows the flow multiplied by a thousand with three decimals, so the stored 0.3
    // reads 300.000. Had the system record's 9.0 been taken, it would read 9000.000.
    EXPECT_EQ(host.SolventText(IDC_SOLVENT_FLOW), "300.000");
    EXPECT_EQ(host.SolventText(IDC_SOLVENT_PRESSURE), " 2500");
    EXPECT_EQ(host.SolventText(IDC_SOLVENT_PERCENT_A), "40.0");
    EXPECT_EQ(host.SolventLampState(IDC_SOLVENT_OK_LAMP), 1) << "error state from the status items";
    EXPECT_EQ(host.SolventLampState(IDC_SOLVENT_READY_LAMP), 2);
    EXPECT_EQ(host.SolventLampState(IDC_SOLVENT_PUMP_ON_LAMP), 1);
    EXPECT_EQ(DetectorScan(), "17");
    EXPECT_EQ(DetectorState(), "Gradient running");
    // The valve's position 3 is shown as A3.
    EXPECT_THAT(host.PaintedOnTab(1, IDC_VALVE_SOLVENT_SELECT), ElementsAre("A3"));
    const CCorvanMirelStatus& current = CCorvanMirelStatusView::CurrentStatus();
    EXPECT_EQ(current.GetNotReadyInfo(), "Door open");
    // The record came with an error text of its own. The empty text published in the shared items
    // has replaced it, just as the state was replaced.
    EXPECT_EQ(current.GetErrorInfo(), "");
    EXPECT_EQ(current.flow, 0.3f) << "nothing but the status text comes from the system record";
}

TEST_F(StatusViewTest, ADirectExtraStatusRefreshesSolventAndValvePagesButNotTheDetector) {
    host.Open(2);
    RecordingStatusMenu* control = host.AddMenu("MirelControlMenu");
    RecordingStatusMenu* tools = host.AddMenu("MirelToolsMenu");

    EXPECT_EQ(host.SendCopyData(WM_CORVANMIREL_EXTRASTATUS_DIRECT, PumpingInstrument()), TRUE);

    EXPECT_EQ(host.SolventText(IDC_SOLVENT_FLOW), "300.000");
    EXPECT_EQ(host.SolventLampState(IDC_SOLVENT_READY_LAMP), 2);
    // The record says scan 17, but the detector page keeps its starting texts because this message
    // does not refresh it.
    EXPECT_EQ(DetectorScan(), "0");
    EXPECT_EQ(DetectorState(), "Not Installed");
    EXPECT_THAT(host.PaintedOnTab(1, IDC_VALVE_VENT), ElementsAre("Vent"));
    for (RecordingStatusMenu* menu : {control, tools}) {
        ASSERT_EQ(menu->received.size(), 1u);
        // The menus get the record after the shared states were put into it, not the record as it
        // was sent.
        EXPECT_EQ(menu->received[0].ToWire(), CCorvanMirelStatusView::CurrentStatus().ToWire());
        EXPECT_EQ(menu->received[0].notReady, 2);
    }
}

TEST_F(StatusViewTest, OnlyAnErrorStateTwoNamingACommunicationErrorClearsTheRecord) {
    host.Open(2);
    // Both conditions are needed: state 2, and the exact words anywhere in the text. Lower case, a
    // cut-off phrase or state 1 leaves the record alone.
    const struct {
        int error;
        const char* text;
        bool clears;
    } cases[] = {
        {2, "Pump: Communication Error (no answer on COM2)", true},
        {2, "Communication Error", true},
        {2, "Pump: communication error (no answer on COM2)", false},
        {1, "Communication Error", false},
        {2, "Communication Err", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PublishStates(c.error, c.text, 2, "Door open");

        // The full record is sent again for every row, so a row that cleared it does not affect
        // the next.
        EXPECT_EQ(host.SendCopyData(WM_CORVANMIREL_EXTRASTATUS_DIRECT, PumpingInstrument()), TRUE);

        // Builds the expected result in the order the view must follow: states merged in, the
        // record cleared if the error calls for it, then the error and its text put in. Clearing
        // last would lose the reason for the fault.
        CCorvanMirelStatus expected = PumpingInstrument();
        expected.notReady = 2;
        expected.SetNotReadyInfo("Door open");
        if (c.clears)
            expected = CCorvanMirelStatus();
        expected.error = c.error;
        expected.SetErrorInfo(c.text);
        EXPECT_EQ(CCorvanMirelStatusView::CurrentStatus().ToWire(), expected.ToWire());
        // A cleared record is not all zeros. Solvent A reads 100 percent, and the not-ready state
        // published as 2 is lost too, so its lamp goes to 0.
        EXPECT_EQ(host.SolventText(IDC_SOLVENT_FLOW), c.clears ? " 0.000" : "300.000");
        EXPECT_EQ(host.SolventText(IDC_SOLVENT_PERCENT_A), c.clears ? "100" : "40.0");
        EXPECT_EQ(host.SolventLampState(IDC_SOLVENT_READY_LAMP), c.clears ? 0 : 2);
    }
}

TEST_F(StatusViewTest, AMessageWithoutARecordIsAnsweredZeroAndChangesNothing) {
    host.Open(2);
    // Fills the record first, because against a fresh one an accidental reset would go unnoticed.
    host.SendCopyData(WM_CORVANMIREL_EXTRASTATUS_DIRECT, PumpingInstrument());
    const auto before = CCorvanMirelStatusView::CurrentStatus().ToWire();
    for (UINT message : {UINT(WM_CORVANMIREL_EXTRASTATUS), UINT(WM_CORVANMIREL_EXTRASTATUS_DIRECT),
                         UINT(WM_INLETKERNEL_SYSTEMSTATUS)}) {
        SCOPED_TRACE(message);
        const int counter = CCorvanMirelStatusView::StatusCounter();
        EXPECT_EQ(host.Send(message, nullptr), 0);
        // The message is counted even though it carries nothing, so the counter gives the number
        // of messages received, not of records taken.
        EXPECT_EQ(CCorvanMirelStatusView::StatusCounter(), counter + 1);
    }
    EXPECT_EQ(CCorvanMirelStatusView::CurrentStatus().ToWire(), before);
}

TEST_F(StatusViewTest, MenusAreFoundByResourceNameAndSkippedWhenAbsent) {
    // The control menu is looked up first and its absence ends the update, which is why the tools
    // menu alone receives nothing.
    const struct {
        const char* name;
        bool control;
        bool tools;
        std::size_t controlUpdates;
        std::size_t toolsUpdates;
    } cases[] = {
        {"no menus", false, false, 0, 0},
        {"control menu only", true, false, 1, 0},
        {"tools menu only", false, true, 0, 0},
        {"both", true, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatusViewHost own(session);
        own.Open(2);
        // A menu that is not loaded under its name is one the view must not find.
        RecordingStatusMenu* control = own.AddMenu(c.control ? "mirelcontrolmenu" : "MirelControlMenu2");
        RecordingStatusMenu* tools = own.AddMenu(c.tools ? "MirelToolsMenu" : "ToolsMenu");
        const auto system = RunningSystem().ToWire();

        EXPECT_EQ(own.Send(WM_INLETKERNEL_SYSTEMSTATUS, system.data()), 1);

        EXPECT_EQ(control->received.size(), c.controlUpdates);
        EXPECT_EQ(tools->received.size(), c.toolsUpdates);
    }
}

TEST_F(StatusViewTest, AMenuOfAnotherKindUnderTheControlMenusNameStopsTheUpdate) {
    host.Open(2);
    // Bears the right name but is a plain command menu that cannot take a status. The update ends
    // there, so the tools menu gets nothing either.
    auto* foreign = new CCommandMenu;
    foreign->CreatePopupMenu();
    foreign->AppendMenu(MF_STRING, 1, "Other");
    foreign->SetResourceName("MirelControlMenu");
    CGenericFrame* frame = DynamicDowncast<CGenericFrame>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->AddCommandMenu(foreign));
    RecordingStatusMenu* tools = host.AddMenu("MirelToolsMenu");

    EXPECT_EQ(host.SendCopyData(WM_CORVANMIREL_EXTRASTATUS_DIRECT, PumpingInstrument()), TRUE);

    EXPECT_TRUE(tools->received.empty());
    // The pages are refreshed all the same; only the menus miss the update.
    EXPECT_EQ(host.SolventText(IDC_SOLVENT_FLOW), "300.000");
}

TEST_F(StatusViewTest, DestroyingTheViewResetsTheCurrentRecord) {
    {
        // The inner block destroys the view before the checks below. The record belongs to the
        // class and not to a view, so it can still be read then.
        StatusViewHost own(session);
        own.Open(2);
        own.SendCopyData(WM_CORVANMIREL_EXTRASTATUS, PumpingInstrument());
        EXPECT_EQ(CCorvanMirelStatusView::CurrentStatus().solventSelectValve, 3);
    }
    const CCorvanMirelStatus& current = CCorvanMirelStatusView::CurrentStatus();
    EXPECT_EQ(current.ToWire(), CCorvanMirelStatus().ToWire());
    // The starting record has solvent A at 100 percent and the injector valve at 1, so a reset is
    // not the same as filling it with zeros.
    EXPECT_EQ(current.percentA, 100.0f);
    EXPECT_EQ(current.injectorValve, 1);
}

TEST_F(StatusViewTest, HelpOpensTopicTwentySevenOfTheModulesHelpFile) {
    host.Open(2);
    HelpViewer::Reset();
    std::vector<std::string> pathsDuringHelp;
    // Notes the application's help path at the moment help opens, since the view changes it only
    // for the length of the call.
    HelpViewer::SetHandler([&](const HelpRequest&) {
        pathsDuringHelp.emplace_back(AfxGetApp()->GetHelpFilePath().GetString());
        return TRUE;
    });
    // Differs from the module's own help file, so the last check can tell that the view put the
    // former path back.
    AfxGetApp()->SetHelpFilePath("Orvantis.HLP");
    // The kind in lParam makes no difference: topic 27 is requested for each of the four.
    for (LPARAM kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(SendMessage(host.Window(), WM_WINDOWHELP, HELP_CONTEXT, kind), 1);
        ASSERT_TRUE(HelpViewer::LastRequest().has_value());
        EXPECT_EQ(*HelpViewer::LastRequest(), (HelpRequest{"Inlets.HLP", HELP_CONTEXT, 27}));
    }
    // The command is passed on as it came, here the finder instead of a topic.
    EXPECT_EQ(SendMessage(host.Window(), WM_WINDOWHELP, HELP_FINDER, 0), 1);
    EXPECT_EQ(HelpViewer::LastRequest()->command, HELP_FINDER);
    EXPECT_THAT(pathsDuringHelp, ::testing::Each(std::string("Inlets.HLP")));
    EXPECT_EQ(AfxGetApp()->GetHelpFilePath(), "Orvantis.HLP");
    // The handler refers to a local vector and must be dropped before that goes out of scope.
    HelpViewer::Reset();
}

TEST_F(StatusViewTest, TraceLinesAreWrittenOnlyWhileTheTraceIsOn) {
    host.Open(2);
    EXPECT_FALSE(StatusTrace::IsOn()) << "off unless " << StatusTrace::EnvironmentVariable << " is set";
    std::vector<std::string> lines;
    // Setting a writer turns the trace on, and setting an empty one below turns it off.
    StatusTrace::SetWriter([&](const std::string& line) { lines.push_back(line); });
    // The counter is shared by the class and accessible by reference. Starting at 40 makes the
    // first line say 41 whatever ran before.
    CCorvanMirelStatusView::StatusCounter() = 40;
    CCorvanMirelStatus record = PumpingInstrument();
    record.SetNotReadyInfo("Warming up");
    const auto system = RunningSystem().ToWire();

    host.SendCopyData(WM_CORVANMIREL_EXTRASTATUS, record);
    host.SendCopyData(WM_CORVANMIREL_EXTRASTATUS_DIRECT, record);
    host.Send(WM_INLETKERNEL_SYSTEMSTATUS, system.data());
    StatusTrace::SetWriter({});
    // Writes no line but is still counted, which is why the counter ends at 44 with only three
    // lines.
    host.Send(WM_INLETKERNEL_SYSTEMSTATUS, system.data());

    // The lines show the records as they arrived, before the shared states are merged in: error 2
    // with its own text, although the shared items say 1 and have none. The system record was
    // given no such texts, so its line has two empty ones.
    EXPECT_THAT(lines,
                ElementsAre("nCount = 41 : OnCorvanMirelStatus - Error = 2, Not Ready = 2, strError = "
                            "\"from the record\", strNotReady = \"Warming up\"\n",
                            "nCount = 42 : OnCorvanMirelStatus DIRECT - Error = 2, Not Ready = 2, "
                            "strError = \"from the record\", strNotReady = \"Warming up\"\n",
                            "nCount = 43 : OnSystemStatus - Error = 2, Not Ready = 2, strError = \"\", "
                            "strNotReady = \"\"\n"));
    EXPECT_EQ(CCorvanMirelStatusView::StatusCounter(), 44);
}

TEST(StatusStateNames, AreTheTenNamesInOrder) {
    // StrEq compares characters. With plain literals, elements that are C strings would be matched
    // by address.
    EXPECT_THAT(CorvanMirelStatusStateNames,
                ElementsAre(::testing::StrEq("Unknown"), ::testing::StrEq("Initializing"),
                            ::testing::StrEq("Idle"), ::testing::StrEq("Prepare Inject"),
                            ::testing::StrEq("Inject Ready"), ::testing::StrEq("Injecting"),
                            ::testing::StrEq("Purging"), ::testing::StrEq("Priming"),
                            ::testing::StrEq("Diagnostic"), ::testing::StrEq("Error")));
}

} // namespace
