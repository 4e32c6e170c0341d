/*
 * Drives the host through a fixed script on the session's clock and compares what the windows show
 * with what the simulated kernel holds. Run calls the steps in order; each starts from the state
 * the last one left, and their times are absolute, tied to the scheduled faults. Commands go
 * through the module's control menu, or straight to the kernel window where there is none. Message
 * boxes and dialogs are answered by handlers, so a step queues the expected one before the action
 * that opens it. Failed checks are recorded and the script goes on.
 */
#include "apps/orvantis/demo/DemoSession.h"

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/OrvantisCommands.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/OrvantisOptions.h"
#include "apps/orvantis/demo/DemoAuditTrail.h"
#include "apps/orvantis/demo/DemoEnvironment.h"
#include "apps/orvantis/demo/DemoLabBroker.h"
#include "apps/orvantis/demo/LiveTrendDemo.h"
#include "apps/orvantis/demo/PreviewDemoSteps.h"
#include "apps/orvantis/demo/SampleListDemo.h"
#include "apps/orvantis/demo/TwoProcessDemo.h"
#include "apps/orvantis/eventlog/HostEventLog.h"
#include "apps/orvantis/screen/PanePicker.h"
#include "apps/orvantis/screen/ScreenReader.h"
#include "apps/orvantis/watchdog/KernelWatch.h"
#include "display/QtPresentation.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericPropertyView.h"
#include "host/inlet/HostConfiguration.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/controls/ControlInput.h"
#include "platform/frames/CDialogBar.h"
#include "platform/frames/CView.h"
#include "platform/system/HelpViewer.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/MessageBox.h"
#include "platform/window/VirtualClock.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/PumpMethodPageIds.h"
#include "resources/dialogs/SamplerMethodPageIds.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "resources/dialogs/StatusDialogBarIds.h"
#include "resources/dialogs/TimedEventsIds.h"
#include "resources/dialogs/TimetablePageIds.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

// Captions are looked up with their ampersands, which mark the mnemonic letters, so these have to
// match the menus character for character.
constexpr const char* kControlMenu = "Mirel &Control";
constexpr const char* kConfigureMenu = "C&onfigure";
constexpr const char* kHelpMenu = "&Help";
constexpr const char* kToolsMenu = "Mi&rel Tools";
constexpr UINT kFlowCommand = 49411;

// Three decimals at all times, so 5 is logged as "5.000".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// A missing button is passed over here; the dialog then stays open after its script, which the
// modal loop handler reports as a failure.
void ClickButton(CWnd& dialog, int id) {
    if (const HWND button = GetDlgItem(dialog.GetSafeHwnd(), id))
        ControlInput::Click(button);
}

// A control that shows no number never matches, and the tolerance itself still counts as near.
bool Near(std::optional<double> shown, double expected, double tolerance) {
    return shown && std::fabs(*shown - expected) <= tolerance;
}

} // namespace

// Keeps two kinds of failure apart in the exit code: a log that cannot be opened gives Failure
// before any step runs, while a finished script with failed checks gives DemoCheckFailed. The
// host's clock is dereferenced here, so the caller must have set one.
int DemoSession::RunOnHost(const OrvantisRun::Parts& host, const DemoEnvironment& environment,
                           bool shortForm) {
    DemoSession demo({host.presentation, host.frame, host.kernel, *host.clock, host.watch, shortForm},
                     environment.Folder());
    std::string error;
    if (!demo.Open(error)) {
        std::cerr << "orvantis: " << error << "\n";
        return OrvantisOptions::Failure;
    }
    const int result = demo.Run();
    std::cout << "orvantis demo: " << demo.Report().Checks() << " checks, " << demo.Report().Failures()
              << " failed; pictures and logs in " << environment.Folder() << std::endl;
    return result == 0 ? OrvantisOptions::Success : OrvantisOptions::DemoCheckFailed;
}

DemoSession::DemoSession(Parts parts, std::string folder)
    : m_parts(parts)
    , m_folder(std::move(folder))
    , m_report([this] { return Now(); }, true)
    , m_pictures(parts.presentation, m_folder)
    , m_boxes(m_pictures, m_report)
    , m_modal(m_pictures, m_report)
    , m_menus(parts.frame.GetSafeHwnd()) {
    CWindowSession& session = CWindowSession::Current();
    // The window session is handed the addresses of members, which is why the destructor has to
    // take both handlers out again.
    session.Prompts().SetMessageBoxHandler(&m_boxes);
    session.Prompts().SetModalLoopHandler(&m_modal);
}

// Without this the window session would keep pointers to the destroyed handlers and call them at
// the next message box or dialog.
DemoSession::~DemoSession() {
    CWindowSession& session = CWindowSession::Current();
    session.Prompts().SetMessageBoxHandler(nullptr);
    session.Prompts().SetModalLoopHandler(nullptr);
}

bool DemoSession::Open(std::string& error) {
    return m_report.Open(m_folder + "/demo.log", error);
}

double DemoSession::Now() const {
    // The clock counts milliseconds; the script and the log use seconds.
    return static_cast<double>(m_parts.clock.Now()) / 1000.0;
}

// The target is a time on the session's clock, not a duration; one already reached does nothing.
// From 3.25 to 5.0 it takes a step of 1000 ms to 4.25 and one of 750 ms to 5.0.
void DemoSession::AdvanceTo(double seconds) {
    // In one-second steps, so the presentation keeps up as it would on the real clock.
    while (Now() + 1e-9 < seconds) {
        const double step = std::min(1.0, seconds - Now());
        // Rounded rather than cut, so that a step such as 0.2499999 s still moves the clock by 250
        // ms.
        m_parts.clock.Advance(static_cast<DWORD>(std::lround(step * 1000.0)));
        m_parts.presentation.Synchronize();
    }
}

void DemoSession::Picture(const std::string& name) {
    // An earlier step may have left another pane in front, so the status view is brought forward
    // first. Every picture therefore adds two checks to the count.
    m_report.Check(PanePicker::Show(m_parts.frame, m_parts.frame.GetActiveView()->GetSafeHwnd()),
                   "the status view's tab is shown");
    m_report.Check(m_pictures.TakeWindow(m_parts.frame.GetSafeHwnd(), name), "picture " + name + " written");
}

// The order matters. LoadMethod sets m_methodPath, which later steps pass on; the leak must be
// showing when the broker step runs; and Recovery needs the loss that CommunicationLoss waited
// for. A step that moves the clock further can overrun the time at which the next one expects its
// fault.
int DemoSession::Run() {
    Start();
    UserConfiguration();
    LoadMethod();
    FlowOn();
    RunMethod();
    Running();
    Leak();
    DemoLabBroker::Show(
        m_report, m_parts.frame, [this] { AdvanceTo(Now() + 0.25); }, m_parts.kernel.Lc().State().errorText,
        m_folder);
    StopMethod();
    LiveTrendDemo::Run(m_report, m_menus, m_parts.frame, m_folder);
    CommunicationLoss();
    Recovery();
    DemoAuditTrail::Run({m_report, m_menus, m_parts.frame, m_pictures, m_parts.presentation}, m_methodPath);
    SampleListDemo::Run(
        {m_report, m_parts.frame, m_pictures, [this](double seconds) { AdvanceTo(Now() + seconds); }},
        m_folder, m_methodPath);
    KernelLostAndBack();
    TwoProcesses();
    // Boxes and dialogs that never appeared are turned into failures here, before the totals are
    // noted and the result is taken.
    m_boxes.FailPending();
    m_modal.FailPending();
    m_report.Note(std::to_string(m_report.Checks()) + " checks, " + std::to_string(m_report.Failures()) +
                  " failed");
    return m_report.Failures() == 0 ? 0 : 1;
}

// Tells the two kinds of module apart. Steps ask it before they expect a dialog or a confirmation,
// as those come up only when the command goes through the menu.
bool DemoSession::HasControlMenu() const {
    return m_menus.HasPopup(kControlMenu);
}

// Sends the request straight to the kernel's window. The method's path travels as a global atom in
// the last parameter, with 0 standing for no path.
void DemoSession::SendAsMenuWould(UINT message, bool withMethodAtom) {
    const HWND kernel = FindWindow(GetInletKernelClass(), nullptr);
    const ATOM atom = withMethodAtom ? GlobalAddAtom(m_methodPath.c_str()) : 0;
    // Only the load request carries a value here; the others send 0.
    const WPARAM first = message == WM_INLETKERNEL_METHODLOAD ? InletKernelRequests::LoadAllViews : 0;
    ::SendMessage(kernel, message, first, atom);
    // SendMessage returns after the kernel has handled the request, so the atom is no longer
    // needed. Global atoms are counted, and each one added has to be given back.
    if (atom != 0)
        GlobalDeleteAtom(atom);
}

// `message` and `withMethodAtom` matter only without a control menu; with one, the module itself
// turns the caption into the request. Callers check the kernel's last request afterwards, which
// covers both ways.
void DemoSession::ChooseControlCommand(const std::string& caption, UINT message, bool withMethodAtom) {
    if (HasControlMenu()) {
        m_report.Check(m_menus.Choose(kControlMenu, caption),
                       "\"" + caption + "\" chosen in the control menu");
        return;
    }
    m_report.Note("the module has no control menu: the request of \"" + caption +
                  "\" is sent as the menu would");
    SendAsMenuWould(message, withMethodAtom);
}

// The module changes its captions with its state, so finding "&Flow Off" rather than "&Flow On"
// shows that it knows the pump runs. Without the menu this leaves a note, not a failure.
void DemoSession::CheckControlCaption(const std::string& caption, const std::string& why) {
    if (!HasControlMenu()) {
        m_report.Note("no control menu: its caption \"" + caption + "\" is not checked");
        return;
    }
    const std::optional<MenuBarPicker::Item> item = m_menus.Find(kControlMenu, caption);
    m_report.Check(item.has_value(), "the control menu offers \"" + caption + "\" " + why);
}

void DemoSession::CheckShownFlow(const std::string& where) {
    // The kernel holds the flow in ml/min and the windows show ul/min: 0.005 becomes 5, and the
    // shown number may be off by 0.01.
    const double flow = m_parts.kernel.Lc().State().flow * 1000.0;
    // A missing bar is passed over here, as Start has already recorded a failure for it.
    if (CDialogBar* bar = m_parts.frame.StatusDialogBar())
        m_report.Check(Near(ScreenReader::ShownNumber(bar->GetSafeHwnd(), IDC_BAR_FLOW), flow, 0.01),
                       "the dialog bar shows the flow " + Number(flow) + " ul/min " + where + " (shows \"" +
                           ScreenReader::ShownText(bar->GetSafeHwnd(), IDC_BAR_FLOW) + "\")");
    const HWND view = m_parts.frame.GetActiveView()->GetSafeHwnd();
    m_report.Check(Near(ScreenReader::ShownNumber(view, IDC_SOLVENT_FLOW), flow, 0.01),
                   "the solvent page shows the flow " + Number(flow) + " " + where + " (shows \"" +
                       ScreenReader::ShownText(view, IDC_SOLVENT_FLOW) + "\")");
}

// Looks for one row whose kind and text both match exactly; its position and time do not matter.
// Without an event log the check fails.
void DemoSession::CheckEventLog(const std::string& kind, const std::string& text, const std::string& why) {
    HostEventLog* log = m_parts.frame.EventLog();
    bool shown = false;
    if (log != nullptr) {
        CListCtrl& list = log->Pane().List();
        for (int row = 0; row < list.GetItemCount() && !shown; ++row)
            shown = list.GetItemText(row, EventLogPane::KindColumn).GetStdString() == kind &&
                    list.GetItemText(row, EventLogPane::TextColumn).GetStdString() == text;
    }
    m_report.Check(shown, "the event log shows \"" + kind + ": " + text + "\" " + why);
}

// An empty `alarm` means that the banner must be hidden. Either way a host without an event log
// fails, so a missing banner cannot pass for a quiet one.
void DemoSession::CheckAlarm(const std::string& alarm, const std::string& why) {
    HostEventLog* log = m_parts.frame.EventLog();
    CString shown;
    const bool visible = log != nullptr && IsWindowVisible(log->Banner().GetSafeHwnd());
    // Read only while visible, so a hidden banner's old text is neither compared nor quoted in the
    // report.
    if (visible)
        log->Banner().GetWindowText(shown);
    if (alarm.empty())
        m_report.Check(log != nullptr && !visible, "no alarm is shown " + why);
    else
        m_report.Check(visible && shown.GetStdString() == alarm, "the alarm says \"" + alarm + "\" " + why +
                                                                     " (says \"" + shown.GetStdString() +
                                                                     "\")");
}

// Callers pass 1 for a pressed button and 0 for a released one. The check is left out with a note
// unless both the control menu and the module's buttons are there.
void DemoSession::CheckFlowButton(int state, const std::string& why) {
    const CExtendedToolBar* bar = m_parts.frame.GetToolBar("DefToolBar3");
    if (!HasControlMenu() || bar == nullptr || !bar->HasButtonSet(OrvantisFrame::ModuleButtonSet)) {
        m_report.Note("no control menu or no module buttons: the flow button is not checked");
        return;
    }
    m_report.Check(bar->GetButtonInfoState(OrvantisFrame::ModuleButtonSet, kFlowCommand) == state,
                   "the flow button is " + why);
}

void DemoSession::Start() {
    m_report.Step("1 start: the host with the module and the simulated LC");
    for (const std::string& note : m_parts.frame.Notes())
        m_report.Note("host: " + note);
    // Gives the kernel time to find the status view and send its first reports, which the checks
    // below rely on.
    AdvanceTo(3.0);
    m_report.Check(m_parts.frame.StatusDialogBar() != nullptr,
                   "the status dialog bar is docked in the frame");
    m_report.Check(m_parts.kernel.Publisher().StatusWindow() == m_parts.frame.StatusWindow(),
                   "the kernel reports to the status view");
    m_report.Check(m_parts.kernel.Publisher().ReportCount() > 0, "status reports arrived");
    const HWND view = m_parts.frame.GetActiveView()->GetSafeHwnd();
    m_report.Check(ScreenReader::ShownText(view, IDC_SOLVENT_GENERAL_STATUS).find("Idle") !=
                       std::string::npos,
                   "the solvent page's status line says Idle");
    CheckShownFlow("with the pump off");
    // The request is looked at only if the menu command was found and a request exists, so an
    // absent one is never dereferenced.
    m_report.Check(m_menus.Choose(kHelpMenu, "&Contents") && HelpViewer::LastRequest() &&
                       HelpViewer::LastRequest()->file == "Inlets.HLP",
                   "Help Contents asks the help window for the module's help file");
    m_report.Check(m_pictures.TakeHostWindow("Contents - Help", "01-help-contents.png"),
                   "the help window lists the module's topics (picture 01-help-contents.png)");
    Picture("01-start.png");
    // Not every module brings this menu; without it the diagnostics are passed over and no check
    // is counted.
    if (m_menus.HasPopup(kToolsMenu)) {
        m_report.Check(m_menus.Choose(kToolsMenu, "&Diagnostics") &&
                           m_parts.frame.ShownPane() == m_parts.frame.DiagnosticsList(),
                       "Tools > Diagnostics shows the host's diagnostics under a tab of the main window");
        m_report.Check(m_pictures.TakeWindow(m_parts.frame.GetSafeHwnd(), "01-diagnostics.png"),
                       "picture 01-diagnostics.png written");
    }
}

void DemoSession::UserConfiguration() {
    m_report.Step("2 user configuration");
    if (!HasControlMenu()) {
        m_report.Note("the module has no command menus to route \"&User Configuration...\" to: step skipped");
        return;
    }
    // The count has to grow as well, because LastRequest alone could still hold an equal request
    // from before the dialog.
    const int before = m_parts.kernel.RequestCount();
    // The dialog runs inside Choose, which returns only after it has closed, so its script must be
    // queued beforehand.
    m_modal.Expect("user configuration dialog", "02-user-configuration.png",
                   [](CWnd& dialog) { ClickButton(dialog, IDOK); });
    m_report.Check(m_menus.Choose(kConfigureMenu, "&User Configuration..."),
                   "\"&User Configuration...\" chosen");
    m_report.Check(m_parts.kernel.RequestCount() > before && m_parts.kernel.LastRequest() == "GENERICREQUEST",
                   "the kernel was told the user configuration changed");
}

// Brings one tab of an editor to the front, pictures it and returns the page's window for typing.
// A null return means that a failed check has been recorded, so callers just skip the tab's edits.
// A picture that cannot be written fails its own check but still gives the page.
HWND DemoSession::ShowEditorTab(const char* editor, int index, const std::string& picture) {
    CGenericPropertyView* view = m_parts.frame.EditorView(editor);
    if (view == nullptr) {
        m_report.Check(false, std::string("the ") + editor + " editor is open");
        return nullptr;
    }
    // The tab is clicked only if it is not the current one, and the page is asked again
    // afterwards, since a click alone does not prove that the tab changed.
    const bool shown = PanePicker::Show(m_parts.frame, view->GetSafeHwnd()) &&
                       (view->GetCurrentPageID() == index ||
                        ControlInput::ClickTab(view->GetTabControl().GetSafeHwnd(), index)) &&
                       view->GetCurrentPageID() == index;
    CGenericPropertyPage* page = shown ? view->GetPage(index) : nullptr;
    m_report.Check(page != nullptr, std::string("the ") + editor + " editor shows its tab \"" +
                                        (page != nullptr ? page->GetTabCaption().GetStdString() : "?") +
                                        "\"");
    if (page == nullptr)
        return nullptr;
    m_parts.presentation.Synchronize();
    // The view's parent is pictured rather than the view, so the window around the editor is
    // included.
    m_report.Check(m_pictures.TakeWindow(view->GetParent()->GetSafeHwnd(), picture),
                   "picture " + picture + " written");
    return page->GetSafeHwnd();
}

// Replaces the control's text and reads it back. The comparison is by characters, so a control
// that reformats "5" to "5.0" would fail here.
void DemoSession::TypeOnPage(HWND page, UINT id, const std::string& text) {
    const HWND control = ScreenReader::FindControl(page, id);
    if (control != nullptr)
        ControlInput::ReplaceText(control, text);
    m_report.Check(control != nullptr && ScreenReader::ShownText(page, id) == text,
                   "\"" + text + "\" typed into control " + std::to_string(id));
}

// Fills in the pump's tabs, taking a "-new" picture of an edited tab before typing and another
// after. The values are repeated in the checks of CreateMethodOnTheEditors, so a change here needs
// one there too.
void DemoSession::EditPumpTabs() {
    const char* pump = OrvantisFrame::PumpEditor;
    if (const HWND page = ShowEditorTab(pump, 0, "editor-pump-initial-conditions-new.png")) {
        TypeOnPage(page, IDC_INITIAL_FLOW, "5");
        TypeOnPage(page, IDC_INITIAL_PERCENT_B, "5");
        TypeOnPage(page, IDC_INITIAL_RUN_TIME, "1.5");
        TypeOnPage(page, IDC_INITIAL_COLUMN_TEMPERATURE, "40");
        TypeOnPage(page, IDC_INITIAL_COLUMN_NAME, "C18 capillary");
        // Called again on the tab already in front, for the sake of the second picture.
        ShowEditorTab(pump, 0, "editor-pump-initial-conditions.png");
    }
    if (const HWND page = ShowEditorTab(pump, 1, "editor-pump-gradient-new.png")) {
        // Adds three rows: 5 % B at 0 min, then 95 % at 1 and at 1.5 min. The first agrees with
        // the initial conditions above, and the rise during the first minute is what Running
        // catches half-way.
        for (const char* time : {"0", "1", "1.5"}) {
            TypeOnPage(page, IDC_TIMETABLE_TIME, time);
            TypeOnPage(page, IDC_TIMETABLE_B, std::string(time) == "0" ? "5" : "95");
            TypeOnPage(page, IDC_TIMETABLE_C, "0");
            TypeOnPage(page, IDC_TIMETABLE_FLOW, "5");
            TypeOnPage(page, IDC_TIMETABLE_CURVE, "6");
            // One click adds one row, which makes the three entries checked in the saved method.
            ControlInput::Click(ScreenReader::FindControl(page, IDC_TIMETABLE_ADD));
        }
        ShowEditorTab(pump, 1, "editor-pump-gradient.png");
    }
    ShowEditorTab(pump, 2, "editor-pump-initial-events.png");
    if (const HWND page = ShowEditorTab(pump, 3, "editor-pump-timed-events-new.png")) {
        TypeOnPage(page, IDC_EVENTS_TIME, "0.5");
        ControlInput::Click(ScreenReader::FindControl(page, IDC_EVENT_CHOICE_1));
        ControlInput::Click(ScreenReader::FindControl(page, IDC_EVENTS_ADD));
        ShowEditorTab(pump, 3, "editor-pump-timed-events.png");
    }
    if (const HWND page = ShowEditorTab(pump, 4, "editor-pump-chart-recording-new.png")) {
        m_report.Check(
            ControlInput::ChooseComboItem(ScreenReader::FindControl(page, IDC_CHART_OUTPUT_1), "Flow"),
            "the chart's first output records the flow");
        ShowEditorTab(pump, 4, "editor-pump-chart-recording.png");
    }
    ShowEditorTab(pump, 5, "editor-pump-method-type.png");
}

void DemoSession::EditAutosamplerTabs() {
    const char* sampler = OrvantisFrame::AutosamplerEditor;
    if (const HWND page = ShowEditorTab(sampler, 0, "editor-autosampler-new.png")) {
        TypeOnPage(page, IDC_SAMPLER_DRAW_HEIGHT, "5");
        TypeOnPage(page, IDC_SAMPLER_WASH_VOLUME, "60");
        // A click toggles the box; the saved method is later expected to have it on, so it must
        // start off in a new method.
        ControlInput::Click(ScreenReader::FindControl(page, IDC_SAMPLER_HEAD_SPACE_PRESSURE));
        ShowEditorTab(sampler, 0, "editor-autosampler.png");
    }
    if (const HWND page = ShowEditorTab(sampler, 1, "editor-mix-method-new.png")) {
        TypeOnPage(page, IDC_MIX_CYCLES, "2");
        TypeOnPage(page, IDC_MIX_REAGENT_A_POSITION, "1");
        TypeOnPage(page, IDC_MIX_REAGENT_A_VOLUME, "2.5");
        ShowEditorTab(sampler, 1, "editor-mix-method.png");
    }
}

// Makes a method by hand on the editors, saves it, opens it and saves it again under a second
// name, then compares the two files. A value lost in writing or reading shows up either as a
// difference between them or as a mismatch with what was typed. Returns the path of the second
// file, which the document then has open and later steps use.
std::string DemoSession::CreateMethodOnTheEditors() {
    m_report.Check(m_menus.Choose(OrvantisFrame::FileMenu, "&New"), "\"&New\" chosen in the File menu");
    EditPumpTabs();
    EditAutosamplerTabs();
    const CString extension = m_parts.frame.Document()->GetData(0)->GetFileExtension();
    // Both names begin with MethodFileName, which is how DemoEnvironment::Prepare finds them for
    // removal at the next start.
    const std::string path = m_folder + "/" + MethodFileName + extension.GetStdString();
    const std::string copy = m_folder + "/" + MethodFileName + "-reopened" + extension.GetStdString();
    std::string chosen = path;
    // The chooser stands in for the file dialog and refers to `chosen`, so assigning to that
    // variable redirects the next Save As.
    const CGenericDoc::FileChooser previous = CGenericDoc::SetFileChooser(
        [&chosen](const CString&) { return std::optional<CString>(chosen.c_str()); });
    m_report.Check(m_menus.Choose(OrvantisFrame::FileMenu, "Save &As..."),
                   "\"Save &As...\" chosen in the File menu");
    m_report.Check(m_parts.frame.Document()->GetPathName().GetStdString() == path &&
                       !m_parts.frame.Document()->IsModified(),
                   "the method made on the editors is saved as " + path);

    // Holds its own copy of the path, because this chooser is still installed after the function
    // has returned.
    m_parts.frame.SetOpenChooser([path] { return std::optional<CString>(path.c_str()); });
    m_report.Check(m_menus.Choose(OrvantisFrame::FileMenu, "&Open..."),
                   "\"&Open...\" chosen in the File menu");
    chosen = copy;
    m_report.Check(m_menus.Choose(OrvantisFrame::FileMenu, "Save &As..."),
                   "the reopened method saved again as " + copy);
    // The chooser refers to a local variable, so the earlier one must be back before this function
    // ends.
    CGenericDoc::SetFileChooser(previous);

    CorvanMirelMethod saved;
    CorvanMirelMethod reopened;
    const bool read =
        saved.GetMethodFromDiskFile(path.c_str()) && reopened.GetMethodFromDiskFile(copy.c_str());
    // The parts are compared by content, through their pointers, and only if both files could be
    // read.
    m_report.Check(read && *saved.pumpInitialCons == *reopened.pumpInitialCons &&
                       *saved.pumpGradient == *reopened.pumpGradient &&
                       *saved.auxPumpGradient == *reopened.auxPumpGradient &&
                       *saved.mixMethod == *reopened.mixMethod && *saved.eventTable == *reopened.eventTable &&
                       *saved.samplerInitialCons == *reopened.samplerInitialCons,
                   "the reopened method equals the saved one part by part");
    // Exact comparison works for these floats: 5 and 60 are whole numbers, which a float holds
    // without rounding.
    m_report.Check(saved.pumpInitialCons->flow == 5.0f &&
                       saved.pumpInitialCons->columnName == "C18 capillary" &&
                       saved.pumpInitialCons->chartOutput1 == "Flow",
                   "the saved method holds the initial conditions and the chart output typed");
    m_report.Check(saved.pumpGradient->numberOfEntries == 3,
                   "the saved method holds the three gradient rows");
    m_report.Check(saved.eventTable->numberOfEntries == 1, "the saved method holds the timed event");
    m_report.Check(saved.samplerInitialCons->drawHeight == 5.0f &&
                       saved.samplerInitialCons->washVolume == 60.0f &&
                       saved.samplerInitialCons->headSpacePressure && saved.mixMethod->mixCycles == 2,
                   "the saved method holds the sampler and mix settings");
    return copy;
}

void DemoSession::LoadMethod() {
    m_report.Step("3 make a method on the editors' tabs, save it, reopen it and load it");
    m_methodPath = CreateMethodOnTheEditors();
    m_report.Check(m_parts.frame.Document()->GetPathName().GetStdString() == m_methodPath,
                   "the method document is the demo method");
    std::error_code ignored;
    const CString report = OrvantisFrame::PrintReportPath(m_methodPath.c_str());
    // The handler matches the beginning of the text, so anything the box says after the path is
    // left open. It must be queued first, as the box comes up while Print is being carried out.
    m_boxes.Expect("The method was printed to " + report.GetStdString(), IDOK, "03-printed.png");
    m_report.Check(m_menus.Choose(OrvantisFrame::FileMenu, "&Print..."),
                   "\"&Print...\" chosen in the File menu");
    m_report.Check(std::filesystem::file_size(report.GetStdString(), ignored) > 0,
                   "the printed method is in " + report.GetStdString());
    PreviewDemoSteps::Run(m_report, m_parts.frame, m_folder);
    // The path goes along as an atom if there is no menu to choose from.
    ChooseControlCommand("L&oad Method", WM_INLETKERNEL_METHODLOAD, true);
    m_report.Check(m_parts.kernel.LastRequest() == "METHODLOAD" && m_parts.kernel.LastAnswer() == 1,
                   "the kernel loaded the method");
    m_report.Check(m_parts.kernel.Lc().Method().path == m_methodPath, "the kernel holds the demo method");
    AdvanceTo(5.0);
    Picture("03-method-loaded.png");
}

void DemoSession::FlowOn() {
    m_report.Step("4 flow on");
    CheckControlCaption("&Flow On", "while the pump is off");
    ChooseControlCommand("&Flow On", WM_INLETKERNEL_SYSTEMON, false);
    m_report.Check(m_parts.kernel.LastRequest() == "SYSTEMON", "the kernel was asked to start the pump");
    // Seven seconds after the load step's end at 5 s, which leaves the pump time to finish its
    // ramp.
    AdvanceTo(12.0);
    // A copy taken at 12 s. The clock stands still until the step ends, so the windows are
    // compared with the very moment they should be showing.
    const LcState state = m_parts.kernel.Lc().State();
    m_report.Check(state.pumpOn && std::fabs(state.flow * 1000.0f - 5.0f) < 0.01f,
                   "the pump delivers the method's 5 ul/min after its ramp");
    CheckShownFlow("after the ramp");
    if (CDialogBar* bar = m_parts.frame.StatusDialogBar())
        m_report.Check(
            Near(ScreenReader::ShownNumber(bar->GetSafeHwnd(), IDC_BAR_PRESSURE), state.pressure, 1.0),
            "the dialog bar shows the pressure " + Number(state.pressure) + " psi");
    CheckControlCaption("&Flow Off", "while the pump runs");
    CheckFlowButton(1, "on while the pump runs");
    Picture("04-flow-on.png");
}

void DemoSession::RunMethod() {
    m_report.Step("5 run the method with the inject dialog");
    CheckControlCaption("Run &Method", "while idle");
    // Only the menu command opens the inject dialog; expecting it without a menu would leave it
    // pending and fail the session at the end.
    if (HasControlMenu())
        m_modal.Expect("inject dialog", "05-inject-dialog.png",
                       [](CWnd& dialog) { ClickButton(dialog, IDOK); });
    ChooseControlCommand("Run &Method", WM_INLETKERNEL_METHODRUN, true);
    m_report.Check(m_parts.kernel.LastRequest() == "METHODRUN" && m_parts.kernel.LastAnswer() == 1,
                   "the kernel started the run");
    AdvanceTo(14.0);
    m_report.Check(m_parts.kernel.Lc().State().injectCycle, "the inject cycle is under way");
}

void DemoSession::Running() {
    m_report.Step("6 the gradient runs");
    // The last step ended at 14 s, so 36 s have passed. More than 0.4 min, or 24 s, of them must
    // belong to the run, which leaves up to 12 s for the injection.
    AdvanceTo(50.0);
    const LcState state = m_parts.kernel.Lc().State();
    m_report.Check(state.running && state.runMinutes > 0.4f, "the run is under way");
    // Wide limits inside the rise from 5 to 95 %, so the check proves movement without depending
    // on the exact second of the start.
    m_report.Check(state.percentB > 20.0f && state.percentB < 90.0f,
                   "the gradient is mid-way (B " + Number(state.percentB) + " %)");
    const HWND view = m_parts.frame.GetActiveView()->GetSafeHwnd();
    m_report.Check(Near(ScreenReader::ShownNumber(view, IDC_SOLVENT_PERCENT_B), state.percentB, 0.6),
                   "the solvent page shows B " + Number(state.percentB) + " % (shows \"" +
                       ScreenReader::ShownText(view, IDC_SOLVENT_PERCENT_B) + "\")");
    if (CDialogBar* bar = m_parts.frame.StatusDialogBar())
        m_report.Check(
            Near(ScreenReader::ShownNumber(bar->GetSafeHwnd(), IDC_BAR_RUN_TIME), state.runMinutes, 0.05),
            "the dialog bar shows the run time " + Number(state.runMinutes) + " min");
    CheckControlCaption("Stop &Method", "while the method runs");
    Picture("06-running.png");
}

void DemoSession::Leak() {
    m_report.Step("7 a leak: the error lamp and its message");
    // Three seconds after the scheduled fault, so that the kernel's report has reached the
    // windows.
    AdvanceTo(LeakAt + 3.0);
    const LcState state = m_parts.kernel.Lc().State();
    // An error value of 2 goes with a standing fault; Recovery expects 1 once it has cleared.
    m_report.Check(state.error == 2 && !state.pumpOn, "the kernel reports the leak and has stopped the pump");
    CheckControlCaption("&Flow On", "once the leak has stopped the pump");
    CheckFlowButton(0, "off once the leak has stopped the pump");
    CDialogBar* bar = m_parts.frame.StatusDialogBar();
    // The rest of the step needs the lamp, so without a bar it ends here, picture included.
    if (bar == nullptr)
        return;
    m_report.Check(ScreenReader::LampState(bar->GetSafeHwnd(), IDC_BAR_ERROR_LAMP) ==
                       ScreenReader::kLampFault,
                   "the dialog bar's error lamp is red");
    CheckAlarm(AlarmBanner::Text({state.errorText}), "while the leak stands");
    CheckEventLog("Fault", state.errorText, "at the leak");
    Picture("07-leak.png");
    // The text comes from the kernel's own state, so the box has to explain this very fault.
    m_boxes.Expect(state.errorText, IDOK, "07-leak-message.png");
    if (const HWND lamp = ScreenReader::FindControl(bar->GetSafeHwnd(), IDC_BAR_ERROR_LAMP))
        ControlInput::Click(lamp);
    // The click may only post its message; dispatching what is queued lets the box open before the
    // next check.
    CWindowSession::Current().DispatchPending();
    // An empty queue proves that the box appeared and was answered.
    m_report.Check(m_boxes.Pending() == 0, "a click on the red lamp explains the leak");
}

void DemoSession::StopMethod() {
    m_report.Step("8 stop the method during an acquisition, with its confirmation");
    // Makes the host believe that data are being acquired, which is what leads the module to ask
    // before stopping. It is set back after the request so that no later command meets the same
    // question.
    SetAcquisitionScanStatus(AcquisitionScanning);
    // The leak stopped the pump but not the method, so the menu must still offer to stop it.
    CheckControlCaption("Stop &Method", "while the method still runs");
    if (HasControlMenu())
        m_boxes.Expect("An acquisition is currently in progress. Are you sure you wish to stop the method?",
                       IDYES, "08-stop-confirmation.png");
    ChooseControlCommand("Stop &Method", WM_INLETKERNEL_METHODSTOP, true);
    m_report.Check(m_parts.kernel.LastRequest() == "METHODSTOP" && m_parts.kernel.LastAnswer() == 1,
                   "the kernel stopped the run");
    SetAcquisitionScanStatus(AcquisitionIdle);
    // The captions and the event log follow the kernel's reports, so the clock has to move before
    // they are checked.
    AdvanceTo(LeakAt + 6.0);
    m_report.Check(!m_parts.kernel.Lc().IsBusy(), "nothing runs any more");
    CheckEventLog("Run stopped", m_parts.kernel.Lc().State().statusText, "once the stop is reported");
    CheckControlCaption("Run &Method", "once the stop is reported");
    Picture("08-stopped.png");
}

void DemoSession::CommunicationLoss() {
    m_report.Step("9 communication loss");
    AdvanceTo(CommunicationLossAt + 3.0);
    const LcState state = m_parts.kernel.Lc().State();
    // Only the beginning is compared, as the fault's own wording may follow it.
    m_report.Check(state.error == 2 && state.errorText.rfind("Communication Error", 0) == 0,
                   "the kernel reports a communication error");
    if (CDialogBar* bar = m_parts.frame.StatusDialogBar())
        m_report.Check(ScreenReader::LampState(bar->GetSafeHwnd(), IDC_BAR_ERROR_LAMP) ==
                           ScreenReader::kLampFault,
                       "the dialog bar's error lamp is red");
    const HWND view = m_parts.frame.GetActiveView()->GetSafeHwnd();
    m_report.Check(ScreenReader::LampState(view, IDC_SOLVENT_OK_LAMP) == ScreenReader::kLampFault,
                   "the solvent page's OK lamp is red");
    Picture("09-communication-loss.png");
    // The module shows this box when the reset fails; without the menu nobody asks, so none is
    // expected.
    if (HasControlMenu())
        m_boxes.Expect("The LC communication module is not responding.", IDOK, "09-not-responding.png");
    ChooseControlCommand("&Reset Communications", WM_INLETKERNEL_RESETCOMMS, false);
    // An answer of 0 is the wanted result here: the link is still down.
    m_report.Check(m_parts.kernel.LastRequest() == "RESETCOMMS" && m_parts.kernel.LastAnswer() == 0,
                   "a reset while the LC does not answer fails");
}

void DemoSession::Recovery() {
    m_report.Step("10 recovery: the link is back and communications are reset");
    // Two seconds after the scheduled end of the loss. Any earlier and the reset would fail as it
    // did in the step before.
    AdvanceTo(CommunicationLossAt + CommunicationLossFor + 2.0);
    ChooseControlCommand("&Reset Communications", WM_INLETKERNEL_RESETCOMMS, false);
    m_report.Check(m_parts.kernel.LastRequest() == "RESETCOMMS" && m_parts.kernel.LastAnswer() == 1,
                   "the reset succeeds once the LC answers");
    // Three more seconds, for the reports after the reset to turn the lamps back.
    AdvanceTo(CommunicationLossAt + CommunicationLossFor + 5.0);
    m_report.Check(m_parts.kernel.Lc().State().error == 1, "the kernel reports no error");
    if (CDialogBar* bar = m_parts.frame.StatusDialogBar())
        m_report.Check(ScreenReader::LampState(bar->GetSafeHwnd(), IDC_BAR_ERROR_LAMP) ==
                           ScreenReader::kLampGood,
                       "the dialog bar's error lamp is green again");
    const HWND view = m_parts.frame.GetActiveView()->GetSafeHwnd();
    m_report.Check(ScreenReader::LampState(view, IDC_SOLVENT_OK_LAMP) == ScreenReader::kLampGood,
                   "the solvent page's OK lamp is green again");
    CheckShownFlow("after the recovery");
    CheckAlarm({}, "once the faults have cleared");
    // The leak was scheduled without a text, so its entry carries the default one. It is looked
    // for only now, since the log keeps its rows.
    CheckEventLog("Fault cleared", FaultScenario::DefaultText(FaultScenario::Kind::Leak), "after the leak");
    Picture("10-recovered.png");
}

// Kills the kernel's process and follows the host through the loss and the restart, with both
// deadlines counted from the kill.
void DemoSession::KernelLostAndBack() {
    m_report.Step("12 the inlet kernel is killed on purpose: the host says \"" +
                  std::string(KernelWatchdog::EndedText) + "\" and starts the kernel again");
    m_report.Check(PanePicker::Show(m_parts.frame, m_parts.frame.GetActiveView()->GetSafeHwnd()),
                   "the status view's tab is shown");
    // Taken before the kill, so that the start made by the watchdog can be told from earlier ones.
    const int starts = m_parts.watch.Watchdog().Starts();
    m_parts.watch.Process().Kill();
    const double killedAt = Now();
    // Long enough for the watchdog to notice, and short enough to catch the host before the
    // restart has put the lamps right.
    AdvanceTo(killedAt + 2.0);
    const HWND view = m_parts.frame.GetActiveView()->GetSafeHwnd();
    m_report.Check(ScreenReader::LampState(view, IDC_SOLVENT_OK_LAMP) == ScreenReader::kLampFault,
                   "within 2 s the solvent page's OK lamp is red");
    m_report.Check(ScreenReader::ShownText(view, IDC_SOLVENT_GENERAL_STATUS).find("Communication Error") !=
                       std::string::npos,
                   "the solvent page's status line tells of the communication error");
    if (CDialogBar* bar = m_parts.frame.StatusDialogBar()) {
        m_report.Check(ScreenReader::LampState(bar->GetSafeHwnd(), IDC_BAR_ERROR_LAMP) ==
                           ScreenReader::kLampFault,
                       "within 2 s the dialog bar's error lamp is red");
        m_boxes.Expect(KernelWatchdog::EndedText, IDOK, "11-kernel-ended-message.png");
        if (const HWND lamp = ScreenReader::FindControl(bar->GetSafeHwnd(), IDC_BAR_ERROR_LAMP))
            ControlInput::Click(lamp);
        CWindowSession::Current().DispatchPending();
        // The box can open only if the host still handles input, so this also shows that losing
        // the kernel has not blocked it.
        m_report.Check(m_boxes.Pending() == 0, "the host still answers: a click on the red lamp explains it");
    }
    Picture("11-kernel-ended.png");
    // Six seconds after the kill, not after the check above: from killedAt + 2 the clock moves
    // four more.
    AdvanceTo(killedAt + 6.0);
    // A higher count alone would only show an attempt; the state must also say that the new kernel
    // answers.
    m_report.Check(m_parts.watch.Watchdog().Starts() > starts &&
                       m_parts.watch.Watchdog().GetState() == KernelWatchdog::State::Answering,
                   "the host started the kernel again and it answers");
    m_report.Check(ScreenReader::LampState(view, IDC_SOLVENT_OK_LAMP) == ScreenReader::kLampGood,
                   "the solvent page's OK lamp is green again");
    if (CDialogBar* bar = m_parts.frame.StatusDialogBar())
        m_report.Check(ScreenReader::LampState(bar->GetSafeHwnd(), IDC_BAR_ERROR_LAMP) ==
                           ScreenReader::kLampGood,
                       "the dialog bar's error lamp is green again");
    CheckShownFlow("with the kernel back");
    // The entry stays in the log after the kernel is back, while the alarm checked next must be
    // gone.
    CheckEventLog("Communication lost", KernelWatchdog::EndedText, "once the kernel had ended");
    CheckAlarm({}, "with the kernel back");
    Picture("11-kernel-back.png");
}

// Left out of the short form because it runs on the real clock, where waiting cannot be skipped.
// The note records the omission without adding a check.
void DemoSession::TwoProcesses() {
    if (m_parts.shortForm) {
        m_report.Note(
            "the brief form leaves out the step with the kernel program as a child on the real clock");
        return;
    }
    TwoProcessDemo(
        {m_report, m_parts.frame, m_pictures, m_parts.presentation, m_parts.clock, m_parts.watch, m_folder})
        .Run();
}
