/*
 * Turns incoming status messages into one current record and passes it on to the tab pages and the
 * command menus. Three handlers count the message, refuse it when there is no payload or no first
 * page, and then do different shares of the work. OnCorvanMirelStatus just stores and traces the
 * record; OnCorvanMirelStatusDirect also overlays the shared-status states and texts and pushes
 * the result out; OnSystemStatus takes only the status info from its message and the states and
 * texts from the shared-status library. Record and counter sit in one function-local object, so
 * they outlast a single view.
 */
#include "status/CCorvanMirelStatusView.h"

#include "config/ConfigurationStore.h"
#include "host/framework/CGenericFrame.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "module/ModuleHelp.h"
#include "module/ModuleMessages.h"
#include "platform/frames/CWinApp.h"
#include "platform/window/WindowApi.h"
#include "status/CCorvanMirelPDAStatusPage.h"
#include "status/CCorvanMirelSolventStatusPage.h"
#include "status/CCorvanMirelValveStatusPage.h"
#include "status/CInletSystemStatus.h"
#include "status/CStatusCommandMenu.h"
#include "status/LampStateWord.h"
#include "status/StatusDelivery.h"
#include "status/StatusTrace.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view kCommunicationError = "Communication Error";
constexpr std::size_t kStatusTextBuffer = 256;

// Built with the record's initial values before anything can reach it; only the view writes it.
struct StatusPath {
    CCorvanMirelStatus current;
    int counter = 0;
};

// Built on the first call, so code that runs during static initialisation can use it too.
StatusPath& Path() {
    static StatusPath path;
    return path;
}

// The precision of "%.*s" is read as an int, so a size_t must not be passed there directly.
int TraceLength(std::string_view text) {
    return static_cast<int>(text.size());
}

void WriteTraceLine(const char* handler, int error, int notReady, std::string_view errorText,
                    std::string_view notReadyText) {
    // Views need not end in a zero byte, so each text goes in as a length and pointer pair, length
    // first.
    StatusTrace::Write(
        "nCount = %i : %s - Error = %i, Not Ready = %i, strError = \"%.*s\", strNotReady = \"%.*s\"\n",
        Path().counter, handler, error, notReady, TraceLength(errorText), errorText.data(),
        TraceLength(notReadyText), notReadyText.data());
}

void Trace(const char* handler, const CCorvanMirelStatus& received) {
    // Tested before the arguments are formed, so the texts are not fetched while tracing is off.
    if (StatusTrace::IsOn())
        WriteTraceLine(handler, received.error, received.notReady, received.errorInfo.View(),
                       received.notReadyInfo.View());
}

void Trace(const char* handler, const CInletSystemStatus& received) {
    if (StatusTrace::IsOn())
        WriteTraceLine(handler, received.GetError(), received.GetNotReady(),
                       received.GetErrorInfo().GetStdString(), received.GetNotReadyInfo().GetStdString());
}

CString StatusItemText(int item) {
    // Zero-filled, so the result is an empty text if the library writes nothing.
    std::array<char, kStatusTextBuffer> buffer{};
    OrvStatusGetString(item, buffer.data(), static_cast<int>(buffer.size()));
    return CString(buffer.data());
}

int StatusItemInteger(int item) {
    int value = 0;
    OrvStatusGetInt(item, &value);
    return value;
}

// The copy-data step and a sender of the same process both pass the record's wire bytes.
const void* RecordBytes(LPARAM lParam) {
    return reinterpret_cast<const void*>(lParam);
}

template <class Page> void RefreshPage(CGenericPropertyPage* candidate, CCorvanMirelStatus& record) {
    // A page of another class is skipped without notice, so a wrong index shows up as a page that
    // stops changing.
    if (auto* page = DynamicDowncast<Page>(candidate)) {
        // The page must take the record first: UpdateData(FALSE) then copies the page's members to
        // its controls.
        page->UpdateFromStatus(record, 1);
        page->UpdateData(FALSE);
    }
}

CStatusCommandMenu* StatusMenu(const CGenericFrame& frame, const char* resourceName) {
    return DynamicDowncast<CStatusCommandMenu>(frame.FindCommandMenuFromResource(resourceName));
}

} // namespace

const CRuntimeClass CCorvanMirelStatusView::runtimeClass =
    RuntimeClassFor<CCorvanMirelStatusView, CGenericPropertyView>("CCorvanMirelStatusView");

const MessageTable& CCorvanMirelStatusView::GetThisMessageMap() {
    static const MessageTable table{
        &CGenericPropertyView::GetThisMessageMap(),
        {
            OnRegistered(WM_CORVANMIREL_EXTRASTATUS, &CCorvanMirelStatusView::OnCorvanMirelStatus),
            OnRegistered(WM_CORVANMIREL_EXTRASTATUS_DIRECT,
                         &CCorvanMirelStatusView::OnCorvanMirelStatusDirect),
            OnRegistered(WM_INLETKERNEL_SYSTEMSTATUS.Number(), &CCorvanMirelStatusView::OnSystemStatus),
            On<WM_CREATE>(&CCorvanMirelStatusView::OnCreate),
            OnMessage(WM_COPYDATA, &CCorvanMirelStatusView::OnCopyData),
            // Not in the table the host documents: the view answers help as the method editor does.
            OnRegistered(WM_WINDOWHELP.Number(), &CCorvanMirelStatusView::OnHelp),
        }};
    return table;
}

const CRuntimeClass* GetCorvanMirelStatusViewViewClass() {
    return &CCorvanMirelStatusView::runtimeClass;
}

CCorvanMirelStatusView::CCorvanMirelStatusView() {
    m_strDataTypeName = "CorvanMirelViewsData";
    m_strTitle = "Corvan Mirel Status";
    // RefreshPages looks for the solvent, valve and detector pages at 0, 1 and 2, so the order
    // here and the indices there must change together. The solvent layout is picked once, for the
    // life of this view.
    AddPage(new CCorvanMirelSolventStatusPage(SolventTemplate(GetGradientMode())), -1);
    AddPage(new CCorvanMirelValveStatusPage("CorvanMirel_ValveStatusPage"), -1);
    AddPage(new CCorvanMirelPDAStatusPage("CorvanMirel_PDAStatusPage"), -1);
}

// The next status view starts from defaults.
CCorvanMirelStatusView::~CCorvanMirelStatusView() {
    // Only the record is reset; the counter runs on, so trace numbers continue into the next view.
    CurrentStatus() = CCorvanMirelStatus();
}

CCorvanMirelStatus& CCorvanMirelStatusView::CurrentStatus() {
    return Path().current;
}

int& CCorvanMirelStatusView::StatusCounter() {
    return Path().counter;
}

// Mode 3 gives the ternary layout and mode 4 the AuxC one; 2 and, say, 7 both end in the binary
// one.
const char* CCorvanMirelStatusView::SolventTemplate(int gradientMode) {
    switch (gradientMode) {
    case 3:
        return "CorvanMirel_SolventStatusPage_Ternary";
    case 4:
        return "CorvanMirel_SolventStatusPage_AuxC";
    default: // 2, and every mode without a layout of its own
        return "CorvanMirel_SolventStatusPage_Binary";
    }
}

BOOL CCorvanMirelStatusView::CanTakeStatus(LPARAM lParam) const {
    return lParam != 0 && GetPage(0) != nullptr;
}

LRESULT CCorvanMirelStatusView::OnCorvanMirelStatus(WPARAM, LPARAM lParam) {
    // Raised before the test, so a refused message uses up a number and leaves a gap in the trace.
    ++StatusCounter();
    if (!CanTakeStatus(lParam))
        return 0;
    CCorvanMirelStatus& current = CurrentStatus();
    current.AssignFromWire(RecordBytes(lParam), CCorvanMirelStatus::WireSize);
    Trace("OnCorvanMirelStatus", current);
    return 1;
}

LRESULT CCorvanMirelStatusView::OnCorvanMirelStatusDirect(WPARAM, LPARAM lParam) {
    ++StatusCounter();
    if (!CanTakeStatus(lParam))
        return 0;
    CCorvanMirelStatus& current = CurrentStatus();
    current.AssignFromWire(RecordBytes(lParam), CCorvanMirelStatus::WireSize);
    Trace("OnCorvanMirelStatus DIRECT", current);
    // The not-ready fetch has to come first: on a communication error FetchErrorState resets the
    // record, and a not-ready state fetched afterwards would survive that reset.
    FetchNotReadyState(current);
    FetchErrorState(current);
    // A count of 2 stops before the detector page; OnSystemStatus passes 3 to include it.
    RefreshPages(2);
    UpdateCommandMenus(current);
    return 1;
}

LRESULT CCorvanMirelStatusView::OnSystemStatus(WPARAM, LPARAM lParam) {
    ++StatusCounter();
    if (!CanTakeStatus(lParam))
        return 0;
    const std::optional<CInletSystemStatus> received =
        CInletSystemStatus::FromWire(RecordBytes(lParam), CInletSystemStatus::WireSize);
    // Traces the states the message carried, which can differ from those fetched below and kept in
    // the record.
    Trace("OnSystemStatus", *received);
    CCorvanMirelStatus& current = CurrentStatus();
    FetchNotReadyState(current);
    FetchErrorState(current);
    // Set after FetchErrorState, whose reset on a communication error would otherwise wipe the
    // status info just received.
    current.SetStatusInfo(received->GetStatusInfo());
    RefreshPages(3);
    UpdateCommandMenus(current);
    return 1;
}

void CCorvanMirelStatusView::RefreshPages(int count) {
    CCorvanMirelStatus& current = CurrentStatus();
    RefreshPage<CCorvanMirelSolventStatusPage>(GetPage(0), current);
    RefreshPage<CCorvanMirelValveStatusPage>(GetPage(1), current);
    if (count > 2)
        RefreshPage<CCorvanMirelPDAStatusPage>(GetPage(2), current);
}

int CCorvanMirelStatusView::OnCreate(LPCREATESTRUCT createInfo) {
    // The base class goes first, and its -1 is handed on so that window creation fails before a
    // timer is started.
    if (CGenericPropertyView::OnCreate(createInfo) == -1)
        return -1;
    m_nTimerId = SetTimer(kTimerId, kTimerPeriod);
    // The window stores only the address of the title's characters, so m_strTitle must not be
    // reassigned while that value is in use.
    SetWindowLong(m_hWnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(m_strTitle.GetString()));
    return 0;
}

LRESULT CCorvanMirelStatusView::OnCopyData(WPARAM wParam, LPARAM lParam) {
    return StatusDelivery::DeliverCopyData(*this, wParam, lParam);
}

// Every kind of help request opens the status topic, with the host's help command.
LRESULT CCorvanMirelStatusView::OnHelp(WPARAM command, LPARAM) {
    return ModuleHelp::ShowTopic(m_strHelpFileName, static_cast<UINT>(command), kHelpTopic);
}

void CCorvanMirelStatusView::FetchNotReadyState(CCorvanMirelStatus& record) {
    const int state = StatusItemInteger(OrvStatusItems::NotReadyState);
    record.SetNotReadyInfo(StatusItemText(OrvStatusItems::NotReadyText));
    // Written after the text, so the fetched state word stands whatever the setter does to the
    // record.
    record.notReady = state;
}

void CCorvanMirelStatusView::FetchErrorState(CCorvanMirelStatus& record) {
    const int state = StatusItemInteger(OrvStatusItems::ErrorState);
    record.SetErrorInfo(StatusItemText(OrvStatusItems::ErrorText));
    record.error = state;
    // Both conditions are needed: a fault whose text contains the phrase anywhere, in this exact
    // case. The same text with a state other than fault leaves the record as it is.
    if (record.error != LampStateWord::fault ||
        record.errorInfo.View().find(kCommunicationError) == std::string_view::npos)
        return;
    // Only the error text and state are carried over to a fresh record, so readings, valve
    // positions and status info from before the lost link fall back to their initial values.
    CCorvanMirelStatus cleared;
    cleared.SetErrorInfo(record.GetErrorInfo());
    cleared.error = record.error;
    record = cleared;
}

void CCorvanMirelStatusView::UpdateCommandMenus(CCorvanMirelStatus& record) {
    const auto* frame = DynamicDowncast<CGenericFrame>(AfxGetMainWnd());
    if (frame == nullptr)
        return;
    CStatusCommandMenu* controlMenu = StatusMenu(*frame, kControlMenuResource);
    if (controlMenu == nullptr)
        return;
    controlMenu->SetStatus(record);
    if (CStatusCommandMenu* toolsMenu = StatusMenu(*frame, kToolsMenuResource))
        toolsMenu->SetStatus(record);
}
