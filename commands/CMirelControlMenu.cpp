/*
 * Turns menu commands into requests to the inlet kernel and derives labels, enabled states and
 * toolbar buttons from the same state. Handlers and update rules read the last status record, so
 * flow and lamp pick their direction from that copy, not from a fresh query. Flow off, lamp off
 * and method stops pass through ConfirmStop first. Runs go through ValidateMethod, then hold a
 * MethodFileAtom until the request has returned. A method stop the kernel accepts can set a
 * pending flag, which keeps the run and gradient commands disabled until it is cleared.
 */
#include "commands/CMirelControlMenu.h"

#include "commands/MethodFileAtom.h"
#include "config/CRunMethod.h"
#include "host/bedlayout/BedLayoutLibrary.h"
#include "host/inlet/CSelectPumpDlg.h"
#include "host/inlet/FlashStatusText.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "platform/frames/CCmdUI.h"
#include "platform/frames/CommandUIEntries.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowApi.h"
#include "resources/CorvanMirelIds.h"

#include <string_view>

namespace {

constexpr const char* kAcquisitionStopPump =
    "An acquisition is currently in progress. Are you sure you wish to stop the pump?";
constexpr const char* kMethodStopPump =
    "A method is currently runnning. Are you sure you wish to stop the pump?";
constexpr const char* kAcquisitionStopMethod =
    "An acquisition is currently in progress. Are you sure you wish to stop the method?";
constexpr const char* kAcquisitionLampOff =
    "An acquisition is currently in progress. Are you sure you wish to turn off the lamp?";
constexpr const char* kMethodLampOff =
    "A method is currently runnning. Are you sure you wish to turn off the lamp?";

constexpr const char* kRestartAdvice = "Please close down and restart the application.";
constexpr const char* kModuleNotRecognised = "The LC communication module has not been recognised.";
constexpr const char* kModuleNotResponding = "The LC communication module is not responding.  ";
constexpr const char* kInjectSettingsNotStored =
    "The injection volume and vial reference could not be stored in the method file. "
    "The method has not been run.";

// Matched case-sensitively and anywhere in the status text.
constexpr std::string_view kLampIgnition = "Ignition";

void ShowCommunicationFailure(const char* what) {
    AfxMessageBox(CString(what) + kRestartAdvice, MB_OK | MB_ICONSTOP);
}

} // namespace

const CRuntimeClass CMirelControlMenu::runtimeClass =
    RuntimeClassFor<CMirelControlMenu, CMirelCommandMenu>("CMirelControlMenu");

const MessageTable& CMirelControlMenu::GetThisMessageMap() {
    using M = CMirelControlMenu;
    // Built once, on the first call. The first member links to the base menu's table. The
    // inherited tool handlers are named through M because a derived class may take the address of
    // a protected base member only through its own name.
    static const MessageTable table{
        &CMirelCommandMenu::GetThisMessageMap(),
        {
            OnCommand(ID_PUMP_ON, &M::OnPumpOn),
            OnUpdateCommand(ID_PUMP_ON, &M::OnUpdatePumpOn),
            OnCommand(ID_PUMP_ON_NO_RAMP, &M::OnPumpOnNoRamp),
            OnUpdateCommand(ID_PUMP_ON_NO_RAMP, &M::OnUpdatePumpOnNoRamp),
            OnCommand(ID_PURGE_AND_PRIME_ON, &M::OnPurgeAndPrimeOn),
            OnUpdateCommand(ID_PURGE_AND_PRIME_ON, &M::OnUpdatePurgeAndPrimeOn),
            OnCommand(ID_TOOLS_COMMUNICATIONS, &M::OnToolsCommunications),
            OnUpdateCommand(ID_TOOLS_COMMUNICATIONS, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_TOOLS_USER_CONFIGURATION, &M::OnToolsUserConfiguration),
            OnUpdateCommand(ID_TOOLS_USER_CONFIGURATION, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_TOOLS_PLATE_GENERATOR, &M::OnToolsPlateGenerator),
            OnUpdateCommand(ID_TOOLS_PLATE_GENERATOR, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_TOOLS_BED_LAYOUT, &M::OnToolsBedLayout),
            OnUpdateCommand(ID_TOOLS_BED_LAYOUT, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_TOOLS_DIAGNOSTICS, &M::OnToolsDiagnostics),
            OnUpdateCommand(ID_TOOLS_DIAGNOSTICS, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_LOAD_ALL_VIEWS, &M::OnLoadAllViews),
            OnUpdateCommand(ID_LOAD_ALL_VIEWS, &M::OnUpdateLoadLoadallviews),
            OnCommand(ID_LOAD_CURRENT_PAGE, &M::OnLoadCurrentPage),
            OnCommand(ID_LAMP_ON, &M::OnLampOn),
            OnUpdateCommand(ID_LAMP_ON, &M::OnUpdateLampOn),
            OnCommand(ID_DAD_START, &M::OnDadStart),
            OnUpdateCommand(ID_DAD_START, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_DAD_STOP, &M::OnDadStop),
            OnUpdateCommand(ID_DAD_STOP, &M::OnUpdateAlwaysEnabled),
            OnCommand(ID_RUN_METHOD, &M::OnRunMethod),
            OnUpdateCommand(ID_RUN_METHOD, &M::OnUpdateRunMethod),
            OnCommand(ID_RUN_GRADIENT, &M::OnRunGradient),
            OnUpdateCommand(ID_RUN_GRADIENT, &M::OnUpdateRungradient),
            OnCommand(ID_RESET_COMMS, &M::OnResetComms),
            OnUpdateCommand(ID_RESET_COMMS, &M::OnUpdateAlwaysEnabled),
            OnUpdateCommand(ID_RESET_INJECTOR, &M::OnUpdateResetinj),
        }};
    return table;
}

CMirelControlMenu::ShownRunState& CMirelControlMenu::RunStateShown() {
    // Shared by all instances, so a menu made later goes on from the recorded state instead of
    // recording its own first refresh.
    static ShownRunState shown;
    return shown;
}

CMirelControlMenu::CMirelControlMenu()
    : CMirelCommandMenu(nullptr, kCaption, kResourceName) {}

CMirelControlMenu::CMirelControlMenu(CString caption)
    : CMirelCommandMenu(nullptr, caption, kResourceName) {}

CMirelControlMenu::CMirelControlMenu(CWnd* owner)
    : CMirelCommandMenu(owner, kCaption, kResourceName) {}

CMirelControlMenu::~CMirelControlMenu() = default;

// A kind that has no question passes at once. Any answer but Yes, including a message box that
// could not be shown, returns FALSE and the caller sends nothing.
BOOL CMirelControlMenu::ConfirmStop(int kind) {
    const char* question = StopQuestion(kind);
    if (question == nullptr)
        return TRUE;
    return AfxMessageBox(question, MB_YESNO) == IDYES ? TRUE : FALSE;
}

const char* CMirelControlMenu::StopQuestion(int kind) const {
    // An acquisition outranks an active method: with both going on, a pump stop asks about the
    // acquisition. StopMethod asks nothing for a method alone, since ending it is the point of the
    // command. A kind outside the enum gives null, which ConfirmStop takes as consent.
    const bool acquiring = IsAcquisitionInProgress();
    switch (kind) {
    case StopPump:
        return acquiring ? kAcquisitionStopPump : (IsMethodActive() ? kMethodStopPump : nullptr);
    case StopMethod:
        return acquiring ? kAcquisitionStopMethod : nullptr;
    case LampOff:
        return acquiring ? kAcquisitionLampOff : (IsMethodActive() ? kMethodLampOff : nullptr);
    default:
        return nullptr;
    }
}

void CMirelControlMenu::OnPumpOn() {
    if (m_status.pumpOn == 0) {
        Request(WM_INLETKERNEL_SYSTEMON, 0, 0);
        return;
    }
    if (ConfirmStop(StopPump))
        Request(WM_INLETKERNEL_SYSTEMOFF, 0, 0);
}

void CMirelControlMenu::OnUpdatePumpOn(CCmdUI* element) {
    element->SetText(m_status.pumpOn != 0 ? "&Flow Off" : "&Flow On");
    if (m_bPumpFitted)
        UpdateToolBar(ID_PUMP_ON, m_status.pumpOn);
    else
        element->Enable(FALSE);
}

// Does nothing while the pump runs, so this command cannot turn flow off and needs no
// confirmation.
void CMirelControlMenu::OnPumpOnNoRamp() {
    if (m_status.pumpOn == 0)
        Request(WM_INLETKERNEL_GENERICREQUEST, InletKernelRequests::PumpOnNoRamp, 0);
}

void CMirelControlMenu::OnUpdatePumpOnNoRamp(CCmdUI* element) {
    if (m_status.pumpOn != 0)
        element->Enable(FALSE);
}

// The same request goes out in both states; the direction is left to the kernel.
void CMirelControlMenu::OnPurgeAndPrimeOn() {
    Request(WM_INLETKERNEL_GENERICREQUEST, InletKernelRequests::PurgeAndPrimeToggle, 0);
}

void CMirelControlMenu::OnUpdatePurgeAndPrimeOn(CCmdUI* element) {
    element->SetText(m_status.purgePrime != 0 ? "&Purge\\Prime Off" : "&Purge\\Prime On");
    UpdateToolBar(ID_PURGE_AND_PRIME_ON, m_status.purgePrime);
}

// The control menu only shows the dialog; the tools menu's command tells the inlet kernel.
void CMirelControlMenu::OnToolsBedLayout() {
    ShowBedLayoutDialog();
}

void CMirelControlMenu::OnLoadAllViews() {
    DownLoad(static_cast<int>(InletKernelRequests::LoadAllViews));
}

void CMirelControlMenu::OnUpdateLoadLoadallviews(CCmdUI* element) {
    element->Enable(IsBusy() ? FALSE : TRUE);
}

void CMirelControlMenu::OnLoadCurrentPage() {
    DownLoad(GetLoadSelector());
}

void CMirelControlMenu::OnLampOn() {
    if (m_status.lamp == 0) {
        Request(WM_INLETKERNEL_LAMPON, 0, 0);
        return;
    }
    if (ConfirmStop(LampOff))
        Request(WM_INLETKERNEL_LAMPOFF, 0, 0);
}

void CMirelControlMenu::OnUpdateLampOn(CCmdUI* element) {
    // During ignition, or with no detector fitted, the function returns before the label and the
    // toolbar button are touched, so neither is refreshed.
    const bool igniting = m_status.statusInfo.View().find(kLampIgnition) != std::string_view::npos;
    if (igniting || !m_bDetectorFitted) {
        element->Enable(FALSE);
        return;
    }
    element->Enable(TRUE);
    element->SetText(m_status.lamp != 0 ? "&Lamp Off" : "&Lamp On");
    UpdateToolBar(ID_LAMP_ON, m_status.lamp);
}

void CMirelControlMenu::OnDadStart() {
    Request(WM_INLETKERNEL_DADSTART, 0, 0);
}

void CMirelControlMenu::OnDadStop() {
    // Uses the method question, so it asks only during an acquisition.
    if (ConfirmStop(StopMethod))
        Request(WM_INLETKERNEL_DADSTOP, 0, 0);
}

void CMirelControlMenu::OnRunMethod() {
    // Post-run counts as busy, so the command stops then too, and a new run has to wait until both
    // activities are over.
    if (IsBusy())
        StopRunningMethod();
    else
        RunMethod();
}

void CMirelControlMenu::RunMethod() {
    // Validation comes first because it may save the document under a name, and the atom must
    // carry the path of the saved file.
    if (!ValidateMethod(BeforeMethodRun))
        return;
    const MethodFileAtom atom(GetMethodFileAtom());
    // ConfirmInjection writes volume and vial into the file before the request goes out, so the
    // kernel is given a path whose file already holds them. On a cancel the atom's destructor
    // still deletes the atom.
    if (!atom || !ConfirmInjection(GetMethodFileName()))
        return;
    Request(WM_INLETKERNEL_METHODRUN, 0, atom.AsParameter());
}

// The kernel may report while it handles the stop, so what was stopped is judged on the record as it
// stands once the call returns: an activity already over leaves nothing pending.
void CMirelControlMenu::StopRunningMethod() {
    // A refused question or a zero answer leaves the flags alone, so the command is not blocked by
    // a stop that was never taken up.
    if (!ConfirmStop(StopMethod) || RequestStop() == 0)
        return;
    // For example, a run that has moved on to post-run during the call sets only the post-run
    // flag. IsStopPending covers both flags, so either one disables a second stop.
    if (IsRunActive())
        m_bRunStopPending = TRUE;
    else if (IsPostRunActive())
        m_bPostRunStopPending = TRUE;
    SendToolBarCmdUpdate();
}

// A method without a file name is still stopped, with no atom.
LRESULT CMirelControlMenu::RequestStop() {
    const MethodFileAtom atom(GetMethodFileAtom());
    return Request(WM_INLETKERNEL_METHODSTOP, 0, atom.AsParameter());
}

BOOL CMirelControlMenu::ConfirmInjection(const CString& methodFile) {
    CRunMethod dialog(nullptr);
    CRunMethod::GetInjectSettings(methodFile, dialog.m_strVialReference, dialog.m_fInjectionVolume);
    // Only the inject answer runs: a cancel, or a dialog that could not be shown, does not.
    if (dialog.DoModal() != IDOK)
        return FALSE;
    if (!CRunMethod::SetInjectSettings(methodFile, dialog.m_strVialReference, dialog.m_fInjectionVolume)) {
        AfxMessageBox(kInjectSettingsNotStored, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

void CMirelControlMenu::OnUpdateRunMethod(CCmdUI* element) {
    element->SetText(IsBusy() ? "Stop &Method" : "Run &Method");
    ShowRunStateOnToolBar();
    // A pending stop disables the command in either case. Without a fault, the autosampler is
    // needed to start but not to stop: with none fitted, an idle system gives FALSE and a busy one
    // TRUE. With a fault nothing can be started, and a stop needs both a busy system and the
    // autosampler.
    const bool enabled = IsFault() ? IsBusy() && !IsStopPending() && m_bAutosamplerFitted
                                   : !IsStopPending() && (m_bAutosamplerFitted || IsBusy());
    element->Enable(enabled ? TRUE : FALSE);
}

void CMirelControlMenu::ShowRunStateOnToolBar() {
    ShownRunState& shown = RunStateShown();
    const bool busy = IsBusy();
    // If the first refresh comes while idle, it stores {true, false} and leaves the button alone.
    // When a run starts, busy differs, so the button gets 1 and the new state is stored; later
    // refreshes return early until the run ends and the button gets 0.
    if (!shown.recorded) {
        shown = {true, busy};
        return;
    }
    if (busy == shown.busy)
        return;
    UpdateToolBar(ID_RUN_METHOD, busy ? 1 : 0);
    shown.busy = busy;
}

void CMirelControlMenu::OnRunGradient() {
    if (!ValidateMethod(BeforeGradientRun))
        return;
    const MethodFileAtom atom(GetMethodFileAtom());
    if (!atom)
        return;
    // With fewer than two inlets this value is sent unchanged, as no pump was chosen. From two on
    // the chooser decides, and a cancel ends the command with no request.
    WPARAM pump = InletKernelRequests::GradientRunNoPumpChoice;
    if (m_nInletCount >= 2) {
        CSelectPumpDlg chooser(nullptr, WM_INLETKERNEL_GRADIENTRUN);
        if (chooser.DoModal() != IDOK)
            return;
        pump = static_cast<WPARAM>(chooser.GetSelection());
    }
    Request(WM_INLETKERNEL_GRADIENTRUN, pump, atom.AsParameter());
}

void CMirelControlMenu::OnUpdateRungradient(CCmdUI* element) {
    const bool disabled = IsBusy() || !m_bPumpFitted || IsFault() || IsStopPending();
    element->Enable(disabled ? FALSE : TRUE);
}

void CMirelControlMenu::OnResetComms() {
    FlashStatusText(nullptr, nullptr, FALSE);
    // Looks up the window itself so that a missing window and a zero answer can be reported with
    // different messages.
    const HWND kernel = GetControlWindowHandle();
    if (kernel == nullptr) {
        ShowCommunicationFailure(kModuleNotRecognised);
        return;
    }
    if (::SendMessage(kernel, WM_INLETKERNEL_RESETCOMMS, 0, 0) == 0)
        ShowCommunicationFailure(kModuleNotResponding);
}

void CMirelControlMenu::OnUpdateResetinj(CCmdUI* element) {
    element->Enable(m_bAutosamplerFitted);
}
