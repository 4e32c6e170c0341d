// The control menu in a host frame: what the frame's update pass makes of every command for each kind
// of status record and configuration, the stop confirmations, and the toolbar's run button.

#include "commands/CMirelControlMenu.h"

#include "CommandMenuHost.h"
#include "host/inlet/HostConfiguration.h"
#include "host/inlet/InletKernelMessages.h"
#include "platform/window/MessageBox.h"
#include "resources/CorvanMirelIds.h"
#include "tests/support/MenuItemTexts.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Change = std::function<void(CCorvanMirelStatus&)>;

// What a user sees of each command: its text, whether it can be chosen and, for flow and lamp, the
// toolbar button, 1 for pressed and 0 for released. kIdle is filled by position, so a new field
// must go in at the matching place there.
struct Expected {
    const char* flow;
    bool flowEnabled;
    int flowButton;
    const char* lamp;
    bool lampEnabled;
    int lampButton;
    const char* run;
    bool runEnabled;
    bool conditionEnabled;
    bool loadEnabled;
    bool resetInjectorEnabled;
    const char* purge;
    bool noRampEnabled;
};

// One row of the table: the change is applied to a fresh status record, the host is built with the
// fitted hardware, and the menu is then compared with the expected state.
struct StateCase {
    const char* name;
    Change change;
    FittedHardware fitted;
    Expected expected;
};

// The state for an unchanged record with the default hardware. The other rows are written as
// differences from it, so a change here moves the expectation of nearly every case.
constexpr Expected kIdle{"&Flow On", true, 0,    "&Lamp On",         true, 0, "Run &Method", true,
                         true,       true, true, "&Purge\\Prime On", true};

// Works on a copy, so kIdle stays as it is and calls can be nested. With(Busy(kIdle), change)
// first applies the busy state and then the change, which therefore wins where both set a field.
Expected With(Expected expected, const std::function<void(Expected&)>& change) {
    change(expected);
    return expected;
}

// Running, injecting, an active run and post-running all lead to this same state. runEnabled is
// left alone, because the run command now stops the method and must stay within reach.
Expected Busy(Expected expected) {
    expected.run = "Stop &Method";
    expected.conditionEnabled = false;
    expected.loadEnabled = false;
    return expected;
}

// Starts from the default hardware, which the idle case relies on having pump, detector and
// autosampler, and lets the caller alter it. The change can also set a value, such as three
// inlets.
FittedHardware Without(const std::function<void(FittedHardware&)>& change) {
    FittedHardware fitted;
    change(fitted);
    return fitted;
}

// Asks the host for each command's state as its update pass leaves it. The checks are EXPECT, so
// one wrong command does not hide the others, and the added words tell apart the many comparisons
// of plain booleans.
void ExpectState(CommandMenuHost& host, const Expected& e) {
    const CommandState flow = host.State(ID_PUMP_ON);
    EXPECT_EQ(flow.text, e.flow);
    EXPECT_EQ(flow.enabled, e.flowEnabled) << "flow";
    EXPECT_EQ(flow.button, e.flowButton) << "flow button";
    const CommandState lamp = host.State(ID_LAMP_ON);
    EXPECT_EQ(lamp.text, e.lamp);
    EXPECT_EQ(lamp.enabled, e.lampEnabled) << "lamp";
    EXPECT_EQ(lamp.button, e.lampButton) << "lamp button";
    const CommandState run = host.State(ID_RUN_METHOD);
    EXPECT_EQ(run.text, e.run);
    EXPECT_EQ(run.enabled, e.runEnabled) << "run";
    EXPECT_EQ(host.State(ID_RUN_GRADIENT).enabled, e.conditionEnabled) << "condition column";
    EXPECT_EQ(host.State(ID_LOAD_ALL_VIEWS).enabled, e.loadEnabled) << "load";
    EXPECT_EQ(host.State(ID_RESET_INJECTOR).enabled, e.resetInjectorEnabled) << "reset autosampler";
    EXPECT_EQ(host.State(ID_PURGE_AND_PRIME_ON).text, e.purge);
    EXPECT_EQ(host.State(ID_PUMP_ON_NO_RAMP).enabled, e.noRampEnabled) << "flow without ramp";
    // These commands depend on neither the record nor the hardware and must stay enabled in every
    // case. A failure shows the command's number.
    for (UINT always :
         {ID_RESET_COMMS, ID_DAD_START, ID_DAD_STOP, ID_TOOLS_COMMUNICATIONS, ID_TOOLS_USER_CONFIGURATION,
          ID_TOOLS_PLATE_GENERATOR, ID_TOOLS_BED_LAYOUT, ID_TOOLS_DIAGNOSTICS, ID_LOAD_CURRENT_PAGE}) {
        EXPECT_TRUE(host.State(always).enabled) << always;
    }
}

TEST(ControlMenuStates, EveryCommandFollowsTheStatusRecordAndTheFittedHardware) {
    // A fault counts from the value 2; 1 changes nothing. An idle system with a fault can neither
    // run nor condition, while a running one can still be stopped, unless the autosampler is
    // missing as well. A missing autosampler alone blocks starting a method but not stopping one.
    // The words "Lamp Ignition" in the status text disable the lamp command and keep its text and
    // button as for a lamp that is off; the match depends on upper and lower case.
    const StateCase cases[] = {
        {"idle", [](CCorvanMirelStatus&) {}, {}, kIdle},
        {"pump on",
         [](CCorvanMirelStatus& s) { s.pumpOn = 1; },
         {},
         With(kIdle, [](Expected& e) { e.flow = "&Flow Off", e.flowButton = 1, e.noRampEnabled = false; })},
        {"lamp on",
         [](CCorvanMirelStatus& s) { s.lamp = 1; },
         {},
         With(kIdle, [](Expected& e) { e.lamp = "&Lamp Off", e.lampButton = 1; })},
        {"running", [](CCorvanMirelStatus& s) { s.running = 1; }, {}, Busy(kIdle)},
        {"inject cycle", [](CCorvanMirelStatus& s) { s.injectCycle = 1; }, {}, Busy(kIdle)},
        {"run active", [](CCorvanMirelStatus& s) { s.runActive = 1; }, {}, Busy(kIdle)},
        {"post-running", [](CCorvanMirelStatus& s) { s.postRunning = 1; }, {}, Busy(kIdle)},
        {"purge/prime",
         [](CCorvanMirelStatus& s) { s.purgePrime = 1; },
         {},
         With(kIdle, [](Expected& e) { e.purge = "&Purge\\Prime Off"; })},
        {"error fault while idle",
         [](CCorvanMirelStatus& s) { s.error = 2; },
         {},
         With(kIdle, [](Expected& e) { e.runEnabled = false, e.conditionEnabled = false; })},
        {"not-ready fault while idle",
         [](CCorvanMirelStatus& s) { s.notReady = 2; },
         {},
         With(kIdle, [](Expected& e) { e.runEnabled = false, e.conditionEnabled = false; })},
        {"fault while running",
         [](CCorvanMirelStatus& s) { s.running = 1, s.notReady = 2; },
         {},
         Busy(kIdle)},
        {"state 1 is no fault", [](CCorvanMirelStatus& s) { s.error = 1, s.notReady = 1; }, {}, kIdle},
        {"fault while running, no autosampler", [](CCorvanMirelStatus& s) { s.running = 1, s.error = 2; },
         Without([](FittedHardware& f) { f.autosampler = false; }),
         With(Busy(kIdle), [](Expected& e) { e.runEnabled = false, e.resetInjectorEnabled = false; })},
        {"no autosampler, idle", [](CCorvanMirelStatus&) {},
         Without([](FittedHardware& f) { f.autosampler = false; }),
         With(kIdle, [](Expected& e) { e.runEnabled = false, e.resetInjectorEnabled = false; })},
        {"no autosampler, running", [](CCorvanMirelStatus& s) { s.running = 1; },
         Without([](FittedHardware& f) { f.autosampler = false; }),
         With(Busy(kIdle), [](Expected& e) { e.resetInjectorEnabled = false; })},
        {"no pump, pumping", [](CCorvanMirelStatus& s) { s.pumpOn = 1; },
         Without([](FittedHardware& f) { f.pump = false; }),
         With(kIdle,
              [](Expected& e) {
                  // Without a pump the text still follows the record and says Flow Off, but the
                  // command is disabled and its button stays released, as kIdle has it.
                  // Conditioning and flow without ramp need the pump too, whereas the run command
                  // stays enabled.
                  e.flow = "&Flow Off", e.flowEnabled = false, e.conditionEnabled = false,
                  e.noRampEnabled = false;
              })},
        {"no detector, lamp on", [](CCorvanMirelStatus& s) { s.lamp = 1; },
         Without([](FittedHardware& f) { f.detector = false; }),
         With(kIdle, [](Expected& e) { e.lampEnabled = false; })},
        {"lamp igniting",
         [](CCorvanMirelStatus& s) { s.lamp = 1, s.SetStatusInfo("Lamp Ignition in progress"); },
         {},
         With(kIdle, [](Expected& e) { e.lampEnabled = false; })},
        {"ignition in other letters",
         [](CCorvanMirelStatus& s) { s.lamp = 1, s.SetStatusInfo("lamp ignition"); },
         {},
         With(kIdle, [](Expected& e) { e.lamp = "&Lamp Off", e.lampButton = 1; })},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a host of its own, so no text or button state carries over from the case
        // before.
        CommandMenuHost host(c.fitted);
        ASSERT_NE(host.AddControlMenu(), nullptr);
        CCorvanMirelStatus status;
        c.change(status);
        // The menu must already be in the host when the status is reported, as it learns of the
        // record through this call.
        host.Report(status);
        ExpectState(host, c.expected);
    }
}

// No status is reported here, so the texts must be right before any record has arrived.
TEST(ControlMenuStates, UntilTheFirstStatusTheMenuOffersFlowOnLampOnAndRunMethod) {
    CommandMenuHost host;
    host.AddControlMenu();
    EXPECT_EQ(host.State(ID_PUMP_ON).text, "&Flow On");
    EXPECT_EQ(host.State(ID_LAMP_ON).text, "&Lamp On");
    EXPECT_EQ(host.State(ID_RUN_METHOD).text, "Run &Method");
}

TEST(ControlMenuStates, TheRunButtonChangesOnlyWhenTheRunStateChangesAfterTheFirstRefresh) {
    // The run state belongs to the class, not to a menu, so earlier tests leave theirs behind.
    // Without this reset the first report below might not count as the first refresh.
    CMirelControlMenu::RunStateShown() = {};
    CommandMenuHost host;
    host.AddControlMenu();
    CCorvanMirelStatus running;
    running.running = 1;

    host.Report(running);
    EXPECT_TRUE(CMirelControlMenu::RunStateShown().recorded);
    EXPECT_EQ(host.ButtonState(ID_RUN_METHOD), 0) << "the first refresh only records the state";
    // The same state again is no change, so the button stays at 0 even though the method is
    // running.
    host.Report(running);
    EXPECT_EQ(host.ButtonState(ID_RUN_METHOD), 0);
    // The idle report turns the recorded state to not busy. Only then is the next running report a
    // change, and that is what presses the button.
    host.Report(CCorvanMirelStatus());
    host.Report(running);
    EXPECT_EQ(host.ButtonState(ID_RUN_METHOD), 1);

    // A new menu must not clear the shared state: it still holds the last report, which was a
    // running one.
    CMirelControlMenu another;
    EXPECT_TRUE(CMirelControlMenu::RunStateShown().recorded) << "one state for the class";
    EXPECT_TRUE(CMirelControlMenu::RunStateShown().busy);
}

// Reads the buttons straight after each report. Unlike the run button, flow and lamp follow the
// very first record, and they are released again as soon as a record shows them off.
TEST(ControlMenuStates, AStatusRefreshesTheToolbarAtOnce) {
    CommandMenuHost host;
    host.AddControlMenu();
    CCorvanMirelStatus status;
    status.pumpOn = 1;
    status.lamp = 1;
    host.Report(status);
    EXPECT_EQ(host.ButtonState(ID_PUMP_ON), 1);
    EXPECT_EQ(host.ButtonState(ID_LAMP_ON), 1);
    host.Report(CCorvanMirelStatus());
    EXPECT_EQ(host.ButtonState(ID_PUMP_ON), 0);
    EXPECT_EQ(host.ButtonState(ID_LAMP_ON), 0);
}

TEST(ControlMenuConstruction, EveryConstructorLoadsTheMenuAndReadsTheConfiguration) {
    CommandMenuHost host(Without([](FittedHardware& f) { f.detector = false, f.inlets = 3; }));
    // Declared ahead of the menus because one of them keeps a pointer to it; every menu is
    // destroyed before it.
    CWnd owner;
    const struct {
        const char* name;
        std::function<CMirelControlMenu*()> make;
        const char* caption;
        CWnd* owner;
    } cases[] = {
        {"default", [] { return new CMirelControlMenu(); }, "Mirel &Control", nullptr},
        {"caption", [] { return new CMirelControlMenu(CString("&Instrument")); }, "&Instrument", nullptr},
        {"owner", [&] { return new CMirelControlMenu(&owner); }, "Mirel &Control", &owner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame takes over these menus, so the test owns them and deletes each at the end of
        // its round.
        std::unique_ptr<CMirelControlMenu> menu(c.make());
        EXPECT_EQ(menu->GetCaption(), c.caption);
        EXPECT_EQ(menu->GetResourceName(), "MirelControlMenu");
        EXPECT_EQ(menu->GetOwnerWnd(), c.owner);
        // The loaded menu has a single item at the top, and its submenu holds the commands. The
        // assertion matters because the next step opens item 0.
        ASSERT_EQ(menu->GetMenuItemCount(), 1);
        const CMenu* items = menu->GetSubMenu(0);
        ASSERT_NE(items, nullptr);
        // Each entry is the item's number, a blank and its text; "0 " is a separator, with neither
        // number nor text. These are the texts as loaded, before any status has changed them.
        EXPECT_EQ(MenuItemTexts(*items),
                  (std::vector<std::string>{"49411 &Flow On", "49413 &Lamp On", "0 ", "49417 Run &Method",
                                            "49418 &Condition Column", "0 ", "49409 L&oad Method", "0 ",
                                            "49421 &Reset Communications"}));
        EXPECT_FALSE(menu->IsRunStopPending());
        EXPECT_FALSE(menu->IsPostRunStopPending());
    }
}

// What a stop asks: the command, what the record shows, the acquisition state and the question.
struct StopCase {
    const char* name;
    UINT command;
    Change change;
    int acquisition;
    const char* question; // nullptr: none
    // Each host has a session of its own, which numbers the messages afresh.
    const RegisteredMessageNumber* message;
};

// An acquisition is asked about first: flow off while finishing and running shows the acquisition
// question, not the method one. Only scanning and finishing count as acquiring; waiting to start
// does not. For pump and lamp a running or post-running method also asks, but an injection cycle
// alone does not. Stopping the method or the detector asks only about an acquisition.
TEST(ControlMenuConfirmations, AStopAsksOnlyWhenItWouldDisturbAnAcquisitionOrAMethod) {
    const char* pumpAcquiring =
        "An acquisition is currently in progress. Are you sure you wish to stop the pump?";
    const char* pumpMethod = "A method is currently runnning. Are you sure you wish to stop the pump?";
    const char* methodAcquiring =
        "An acquisition is currently in progress. Are you sure you wish to stop the method?";
    const char* lampAcquiring =
        "An acquisition is currently in progress. Are you sure you wish to turn off the lamp?";
    const char* lampMethod = "A method is currently runnning. Are you sure you wish to turn off the lamp?";
    const Change pumping = [](CCorvanMirelStatus& s) { s.pumpOn = 1; };
    const Change pumpingInRun = [](CCorvanMirelStatus& s) { s.pumpOn = 1, s.running = 1; };
    const Change pumpingPostRun = [](CCorvanMirelStatus& s) { s.pumpOn = 1, s.postRunning = 1; };
    const Change pumpingInjecting = [](CCorvanMirelStatus& s) { s.pumpOn = 1, s.injectCycle = 1; };
    const Change lit = [](CCorvanMirelStatus& s) { s.lamp = 1; };
    // Uses post-running instead of running, so the lamp cases also show that the time after a run
    // counts as part of the method.
    const Change litInRun = [](CCorvanMirelStatus& s) { s.lamp = 1, s.postRunning = 1; };
    const Change running = [](CCorvanMirelStatus& s) { s.running = 1; };
    const StopCase cases[] = {
        {"flow off, idle", ID_PUMP_ON, pumping, AcquisitionIdle, nullptr, &WM_INLETKERNEL_SYSTEMOFF},
        {"flow off, acquiring", ID_PUMP_ON, pumping, AcquisitionScanning, pumpAcquiring,
         &WM_INLETKERNEL_SYSTEMOFF},
        {"flow off, finishing", ID_PUMP_ON, pumpingInRun, AcquisitionFinishing, pumpAcquiring,
         &WM_INLETKERNEL_SYSTEMOFF},
        {"flow off, acquisition waiting", ID_PUMP_ON, pumping, AcquisitionWaitingToStart, nullptr,
         &WM_INLETKERNEL_SYSTEMOFF},
        {"flow off, method running", ID_PUMP_ON, pumpingInRun, AcquisitionIdle, pumpMethod,
         &WM_INLETKERNEL_SYSTEMOFF},
        {"flow off, post-run", ID_PUMP_ON, pumpingPostRun, AcquisitionIdle, pumpMethod,
         &WM_INLETKERNEL_SYSTEMOFF},
        {"flow off, injecting only", ID_PUMP_ON, pumpingInjecting, AcquisitionIdle, nullptr,
         &WM_INLETKERNEL_SYSTEMOFF},
        {"lamp off, idle", ID_LAMP_ON, lit, AcquisitionIdle, nullptr, &WM_INLETKERNEL_LAMPOFF},
        {"lamp off, acquiring", ID_LAMP_ON, litInRun, AcquisitionScanning, lampAcquiring,
         &WM_INLETKERNEL_LAMPOFF},
        {"lamp off, method active", ID_LAMP_ON, litInRun, AcquisitionIdle, lampMethod,
         &WM_INLETKERNEL_LAMPOFF},
        {"stop method, running", ID_RUN_METHOD, running, AcquisitionIdle, nullptr,
         &WM_INLETKERNEL_METHODSTOP},
        {"stop method, acquiring", ID_RUN_METHOD, running, AcquisitionFinishing, methodAcquiring,
         &WM_INLETKERNEL_METHODSTOP},
        {"detector stop, acquiring", ID_DAD_STOP, [](CCorvanMirelStatus&) {}, AcquisitionScanning,
         methodAcquiring, &WM_INLETKERNEL_DADSTOP},
        {"detector stop, method running", ID_DAD_STOP, running, AcquisitionIdle, nullptr,
         &WM_INLETKERNEL_DADSTOP},
    };
    for (const StopCase& c : cases) {
        // Each question is answered both ways, on a fresh host each time, so the request of one
        // answer is not counted with the other.
        for (int answer : {IDYES, IDNO}) {
            // Without a question there is nothing to refuse. The case runs once, as yes, and the
            // request must then go out.
            if (c.question == nullptr && answer == IDNO)
                continue;
            SCOPED_TRACE(std::string(c.name) + (answer == IDYES ? ", yes" : ", no"));
            CommandMenuHost host;
            host.AddControlMenu();
            CCorvanMirelStatus status;
            c.change(status);
            host.Report(status);
            // Set anew in every round, since the value is not part of the status record and one
            // from an earlier case would change whether a question appears.
            SetAcquisitionScanStatus(c.acquisition);
            // The answer has to be arranged before the command is sent, because the message box
            // opens and must be answered while SendCommand is still at work.
            if (c.question != nullptr)
                host.session.ExpectMessageBox(c.question, MB_YESNO, answer);

            host.SendCommand(c.command);

            EXPECT_EQ(host.session.MessageBoxes().Count(), c.question != nullptr ? 1u : 0u);
            // Last gives a null pointer when no box was shown, so the title is checked only for
            // the cases with a question.
            if (const MessageBoxRecord* shown = host.session.MessageBoxes().Last()) {
                EXPECT_EQ(shown->caption, "Orvantis") << "the application's title";
            }
            // A yes sends exactly one request of the expected kind, and a no sends none.
            EXPECT_EQ(host.KernelRequests(*c.message), answer == IDYES ? 1 : 0);
            // Counts every message to the kernel, so a second request of another kind would be
            // noticed as well.
            EXPECT_EQ(host.kernel->Messages().size(), answer == IDYES ? 1u : 0u);
        }
    }
}

// A method runs and an acquisition scans, which are the very conditions that make a stop ask. The
// record shows pump and lamp off, though, so the same two commands now mean on and go out without
// a question.
TEST(ControlMenuConfirmations, TurningThingsOnNeverAsks) {
    CommandMenuHost host;
    host.AddControlMenu();
    CCorvanMirelStatus status;
    status.running = 1;
    host.Report(status);
    SetAcquisitionScanStatus(AcquisitionScanning);

    host.SendCommand(ID_PUMP_ON);
    host.SendCommand(ID_LAMP_ON);
    host.SendCommand(ID_DAD_START);

    EXPECT_EQ(host.session.MessageBoxes().Count(), 0u);
    // The requests are the on messages, which shows that the direction is taken from the last
    // record and not from the command's number.
    EXPECT_EQ(host.KernelRequests(WM_INLETKERNEL_SYSTEMON), 1);
    EXPECT_EQ(host.KernelRequests(WM_INLETKERNEL_LAMPON), 1);
    EXPECT_EQ(host.KernelRequests(WM_INLETKERNEL_DADSTART), 1);
}

// The acquisition is scanning, so a kind that ConfirmStop knows could ask here. Values outside its
// range, above or below, must give true, which lets the stop go ahead, and show no box.
TEST(ControlMenuConfirmations, AnUnknownKindAsksNothing) {
    CommandMenuHost host;
    CMirelControlMenu* menu = host.AddControlMenu();
    SetAcquisitionScanStatus(AcquisitionScanning);
    EXPECT_TRUE(menu->ConfirmStop(3));
    EXPECT_TRUE(menu->ConfirmStop(-1));
    EXPECT_EQ(host.session.MessageBoxes().Count(), 0u);
}

} // namespace
