/*
 * Runs the host's main window around one method document, with the status view and the method
 * editors as tabs over it. Build makes the window, bars, document, views and tabs in that order,
 * then adds what listens to the status reports; a missing part that the window can do without is
 * noted in m_notes, while a missing status view or document ends Build with an error. New and Open
 * each make a fresh document and hand it to ShowDocument, which gives up the old one once the
 * status view has switched. Timers look for the kernel's window, watch the method file and refresh
 * the diagnostics.
 */
#include "apps/orvantis/OrvantisFrame.h"

#include "apps/audit/MethodPrintFacts.h"
#include "apps/orvantis/ModuleObjects.h"
#include "apps/orvantis/OrvantisCommands.h"
#include "apps/orvantis/audit/AuditTrailWindow.h"
#include "apps/orvantis/audit/MethodSaveAudit.h"
#include "apps/orvantis/audit/SaveReasonDialog.h"
#include "apps/orvantis/audit/SaveReasonSetting.h"
#include "apps/orvantis/diagnostics/DiagnosticsPane.h"
#include "apps/orvantis/layout/WindowPlacementStore.h"
#include "apps/orvantis/preview/MethodFollower.h"
#include "apps/orvantis/samplelist/LastSampleList.h"
#include "apps/orvantis/samplelist/SampleListCommands.h"
#include "apps/orvantis/trend/TrendEventPlan.h"
#include "apps/preview/MethodReportPages.h"
#include "host/controls/HostEmbeddedControls.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericPrint.h"
#include "host/inlet/InletKernelMessages.h"
#include "platform/controls/ControlMessages.h"
#include "platform/frames/CCmdUI.h"
#include "platform/frames/CDialogBar.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CView.h"
#include "platform/frames/CommandUIEntries.h"
#include "platform/frames/FrameConstants.h"
#include "platform/system/HelpViewer.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kToolBarName = "DefToolBar3";
constexpr const char* kHelpFile = "Inlets.HLP";
// Pixels between the main window and a window opened to its right or below it.
constexpr int kGap = 20;
// The message map ties the tab control's TCN_SELCHANGE to this id, so the control must be created
// with it.
constexpr UINT kPaneTabsId = 0xE8F0;
// The editors' panes, after the status view's AFX_IDW_PANE_FIRST.
constexpr UINT kFirstEditorPaneId = 0xE901;
// The editors count up from kFirstEditorPaneId and take 0xE901 and 0xE902; a longer list of
// editors must stay below this id.
constexpr UINT kDiagnosticsPaneId = 0xE910;
constexpr UINT kSampleListPaneId = 0xE911;
const CRect kFirstPlace(0, 0, 1180, 760);
constexpr const char* kStatusTab = "LC Status";
constexpr const char* kDiagnosticsTab = "Diagnostics";
constexpr const char* kSampleListTab = "Sample List";

// An id of 0 makes a separator, whose text is not read and may be null.
void AppendPopup(CMenu& bar, const char* caption, const std::vector<std::pair<UINT, const char*>>& items) {
    CMenu popup;
    popup.CreatePopupMenu();
    for (const auto& [id, text] : items)
        if (id == 0)
            popup.AppendMenu(MF_SEPARATOR);
        else
            popup.AppendMenu(MF_STRING, id, text);
    // The bar takes over the popup's handle and destroys it with itself. Without the Detach, the
    // local CMenu would destroy the popup on leaving this function.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), caption);
}

} // namespace

// What has no entry here goes on to the base frame's table. The sample list commands have just an
// update entry, because the OnCommand override carries them out.
const MessageTable& OrvantisFrame::GetThisMessageMap() {
    static const MessageTable table{
        &CGenericFrame::GetThisMessageMap(),
        {
            OnCommand(OrvantisCommands::FileNew, &OrvantisFrame::OnFileNew),
            OnCommand(OrvantisCommands::FileOpen, &OrvantisFrame::OnFileOpen),
            OnCommand(OrvantisCommands::FileSave, &OrvantisFrame::OnFileSave),
            OnCommand(OrvantisCommands::FileSaveAs, &OrvantisFrame::OnFileSaveAs),
            OnCommand(OrvantisCommands::FilePrint, &OrvantisFrame::OnFilePrint),
            OnCommand(OrvantisCommands::GradientPreview, &OrvantisFrame::OnGradientPreview),
            OnCommand(OrvantisCommands::ShowAuditTrail, &OrvantisFrame::OnShowAuditTrail),
            OnCommand(OrvantisCommands::AppExit, &OrvantisFrame::OnAppExit),
            OnCommand(OrvantisCommands::HelpContents, &OrvantisFrame::OnHelpContents),
            OnCommand(OrvantisCommands::ViewLiveTrend, &OrvantisFrame::OnViewLiveTrend),
            OnUpdateCommandRange(SampleListCommands::First, SampleListCommands::Last,
                                 &OrvantisFrame::OnUpdateSampleListCommand),
            On<WM_TIMER>(&OrvantisFrame::OnTimer),
            On<WM_CLOSE>(&OrvantisFrame::OnClose),
            On<WM_DESTROY>(&OrvantisFrame::OnDestroy),
            OnNotify(TCN_SELCHANGE, kPaneTabsId, &OrvantisFrame::OnPaneTabChanged),
        }};
    return table;
}

OrvantisFrame::OrvantisFrame()
    : m_statusReports(std::make_unique<StatusReportHook>([this]() -> HWND {
        // Looked up at each call, not stored: there is no view yet when the frame is constructed,
        // and SwitchView may put another in its place later.
        const CView* view = GetActiveView();
        return view != nullptr ? view->GetSafeHwnd() : nullptr;
    }))
    , m_auditWriter(MethodSaveAudit::DefaultWriter()) {}

// Defined here because the header only forward-declares DiagnosticsPane, and the unique_ptr
// holding it needs the whole type to delete it.
OrvantisFrame::~OrvantisFrame() = default;

CString OrvantisFrame::PrintReportPath(const CString& documentPath) {
    // The ending is added, not exchanged: "run.abc" gives "run.abc.pdf", and a document without a
    // path gives "Untitled.pdf" in the current directory.
    return (documentPath.IsEmpty() ? CString("Untitled") : documentPath) + ".pdf";
}

bool OrvantisFrame::Build(std::string& error) {
    // The module's pages and bar hold the host's lamps and texts.
    if (!HostEmbeddedControls::Register()) {
        error = "the host's embedded controls could not be registered";
        return false;
    }
    // Looked up before Create, so that a module without the class fails before a window appears.
    const CRuntimeClass* statusView = ModuleObjects::StatusViewClassIfAny();
    if (statusView == nullptr) {
        error = std::string("the module has no status view (") + ModuleObjects::StatusViewClass + ")";
        return false;
    }
    if (!Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW | WS_VISIBLE, StartPlace())) {
        error = "the main window could not be made";
        return false;
    }
    EnableDocking(CBRS_ALIGN_ANY);
    BuildMenuBar();
    BuildToolBar();
    BuildStatusDialogBar();
    std::unique_ptr<CGenericDoc> document = MakeMethodDocument();
    if (document == nullptr) {
        error = std::string("the module has no method data (") + ModuleObjects::MethodDataClass + ")";
        return false;
    }
    // The frame takes the document before any view is made on it; OpenEditors below works on
    // m_document.
    m_document = std::move(document);
    // The base's SwitchView is called by name to pass over the override, which would replace a tab
    // and announce the window: the tabs do not exist yet, and the kernel is told at the end of
    // Build.
    if (!CGenericFrame::SwitchView(statusView, m_document.get(), AFX_IDW_PANE_FIRST)) {
        error = "the status view could not be made";
        return false;
    }
    CreatePaneTabs();
    OpenEditors();
    // The stored tab is read against the number of tabs, so the status view and the editors must
    // be in place by now.
    if (const std::optional<int> pane = WindowPlacementStore::ReadPane(PlacementName, m_paneTabs.Count()))
        m_paneTabs.Select(*pane);
    AddCommandMenus();
    AppendSamplesAndHelpMenus();
    // This also opens the hook on the status reports, which the event log and the sample list are
    // given after it.
    OpenLiveTrend();
    OpenEventLog();
    ReopenUnfinishedSampleList();
    // The kernel's window may not be there yet. OnTimer then tries again every 1000 ms and stops
    // the timer at the first success.
    if (!AnnounceStatusWindow())
        SetTimer(OrvantisCommands::KernelSearchTimer, OrvantisCommands::KernelSearchPeriod, nullptr);
    SetMessageText("Ready");
    return true;
}

void OrvantisFrame::BuildMenuBar() {
    CMenu bar;
    bar.CreateMenu();
    AppendPopup(bar, FileMenu,
                {{OrvantisCommands::FileNew, "&New"},
                 {OrvantisCommands::FileOpen, "&Open..."},
                 {OrvantisCommands::FileSave, "&Save"},
                 {OrvantisCommands::FileSaveAs, "Save &As..."},
                 {OrvantisCommands::ShowAuditTrail, "Au&dit Trail..."},
                 {0, nullptr},
                 {OrvantisCommands::FilePrint, "&Print..."},
                 {0, nullptr},
                 {OrvantisCommands::AppExit, "E&xit"}});
    AppendPopup(bar, "&View",
                {{OrvantisCommands::ViewLiveTrend, "&Live Trend"},
                 {OrvantisCommands::GradientPreview, "&Gradient Preview"}});
    AppendPopup(bar, "C&onfigure", {{OrvantisCommands::UserConfiguration, "&User Configuration..."}});
    SetMenu(&bar);
    // The window owns the menu from SetMenu on; the local CMenu must let go of it or it would
    // destroy the menu in use.
    bar.Detach();
}

// After the module's menus, whose runs it makes one after another.
void OrvantisFrame::AppendSamplesAndHelpMenus() {
    AppendPopup(*GetMenu(), SampleListCommands::MenuCaption,
                {SampleListCommands::MenuItems.begin(), SampleListCommands::MenuItems.end()});
    AppendPopup(*GetMenu(), "&Help", {{OrvantisCommands::HelpContents, "&Contents"}});
    // The window already shows its menu bar, and Windows does not redraw it by itself when popups
    // are appended.
    DrawMenuBar();
}

void OrvantisFrame::BuildToolBar() {
    CExtendedToolBar* bar = CreateToolBar(kToolBarName, OrvantisCommands::ToolBarId);
    if (bar == nullptr) {
        m_notes.push_back(std::string("no toolbar \"") + kToolBarName + "\"");
        return;
    }
    // A toolbar without the module's buttons is kept all the same; the note is the one sign of it.
    if (!bar->AddButtonSet(ModuleButtonSet))
        m_notes.push_back(std::string("the module has no button set \"") + ModuleButtonSet + "\"");
    RecalcLayout();
}

void OrvantisFrame::BuildStatusDialogBar() {
    m_statusBar.reset(ModuleObjects::MakeStatusDialogBar(*this, OrvantisCommands::StatusDialogBarId));
    if (m_statusBar == nullptr) {
        m_notes.push_back(std::string("no status dialog bar (") + ModuleObjects::DialogBarClass + ")");
        return;
    }
    // Docking is enabled for any side before the bar is docked; it starts on the left.
    m_statusBar->EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(m_statusBar.get(), AFX_IDW_DOCKBAR_LEFT);
    RecalcLayout();
}

void OrvantisFrame::AddCommandMenus() {
    for (const ModuleObjects::CommandMenuName& name : ModuleObjects::CommandMenus()) {
        CCommandMenu* menu = ModuleObjects::MakeCommandMenu(name);
        // One note stands for both failures, a menu that could not be made and one the frame did
        // not take, and the loop goes on with the next name. A note reads: no command menu
        // CMirelToolsMenu ("MirelToolsMenu").
        if (menu == nullptr || !AddCommandMenu(menu))
            m_notes.push_back(std::string("no command menu ") + name.className + " (\"" + name.resourceName +
                              "\")");
    }
}

void OrvantisFrame::OpenLiveTrend() {
    if (!m_statusReports->Open()) {
        m_notes.push_back(
            "no hook on the status reports: the kernel reports to the status view, and there is "
            "no live trend");
        return;
    }
    // The kernel runs the method file of the open document (the control menu saves it first).
    m_trend = std::make_unique<LiveTrend>(*m_statusReports, [this] {
        // Evaluated when the trend asks, so the markers come from the method file open at that
        // moment; without a document there are none.
        return m_document != nullptr
                   ? TrendEventPlan::FromMethodFile(m_document->GetPathName().GetStdString())
                   : std::vector<TrendMarker>{};
    });
    // A trend that did not open is dropped, so Trend() answers null and the menu command does
    // nothing.
    if (!m_trend->Open()) {
        m_trend.reset();
        m_notes.push_back("the live trend could not start its redraw timer");
    }
}

void OrvantisFrame::OpenEventLog() {
    m_eventLog = std::make_unique<HostEventLog>();
    // The log is opened even when the hook could not be: OpenLiveTrend leaves its note and Build
    // carries on.
    if (!m_eventLog->Open(*this, *m_statusReports, m_eventLogFile)) {
        m_eventLog.reset();
        m_notes.push_back("the event log's pane could not be made");
        return;
    }
    RecalcLayout();
}

std::unique_ptr<CGenericDoc> OrvantisFrame::MakeMethodDocument() {
    CGenericData* data = ModuleObjects::MakeMethodData();
    if (data == nullptr)
        return nullptr;
    auto document = std::make_unique<CGenericDoc>();
    // The module's data decides the extension. It ends up in the title set below: ".abc" would
    // give "Untitled.abc".
    const CString extension = data->GetFileExtension();
    document->AddData(data);
    // The callback reads the settings file anew each time it is called. Where no reason is
    // required it answers true at once and leaves `reason` as it was; otherwise the dialog's
    // answer decides.
    MethodSaveAudit::Attach(*document, m_auditWriter, [this](std::string& reason) {
        return !SaveReasonSetting::Required(m_settingsFile) || SaveReasonDialog::Ask(this, reason);
    });
    document->OnNewDocument();
    document->SetTitle(CString("Untitled") + extension);
    return document;
}

// When the switch fails, the frame's document and editors stay as they were and the new document
// is deleted on return.
BOOL OrvantisFrame::ShowDocument(std::unique_ptr<CGenericDoc> document) {
    if (!SwitchView(nullptr, document.get(), 0))
        return FALSE;
    // The new document's editors take the old ones' tabs: the tab in front stays in front.
    const std::vector<EditorPane> previous = std::exchange(m_editors, {});
    // The old editors stand on the old document, which the assignment below deletes, so their
    // windows go first. After this, `previous` serves OpenEditors by its kinds and window handles
    // alone; its view pointers must not be followed.
    DestroyEditors(previous);
    m_document = std::move(document);
    OpenEditors(previous);
    FollowMethodFile();
    return TRUE;
}

void OrvantisFrame::OpenEditors(const std::vector<EditorPane>& previous) {
    UINT id = kFirstEditorPaneId;
    for (const char* kind : {PumpEditor, AutosamplerEditor}) {
        CGenericPropertyView* view = ModuleObjects::MakeEditorView(kind);
        if (view == nullptr) {
            m_notes.push_back(std::string("no method editor for ") + kind + " (" +
                              ModuleObjects::EditorViewClass + ")");
            return;
        }
        view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), this, id++);
        // The view joins the document before its initial update, so that it has a document to show
        // when it first fills itself.
        m_document->AddView(view);
        view->OnInitialUpdate();
        // Kinds are compared as text, since equal names need not share one pointer.
        const auto before = std::ranges::find_if(
            previous, [kind](const EditorPane& editor) { return std::string_view(editor.kind) == kind; });
        // A new editor takes over the tab of the old one of its kind, which keeps the order of the
        // tabs and the one in front. With no old editor, as in Build, or when the old window has
        // no tab, a new tab is added.
        if (before == previous.end() || !m_paneTabs.Replace(before->window, *view))
            m_paneTabs.Add(*view, EditorTitle(*view));
        // A tab taken over still carries the old document's title.
        m_paneTabs.SetCaption(view->GetSafeHwnd(), EditorTitle(*view));
        m_editors.push_back({kind, view->GetSafeHwnd(), view});
    }
    // An editor the module no longer makes leaves no tab behind.
    for (const EditorPane& editor : previous)
        m_paneTabs.Remove(editor.window);
    RecalcLayout();
}

CString OrvantisFrame::EditorTitle(const CGenericPropertyView& view) const {
    // A view titled "PUMP" on a document titled "run.abc" gives "PUMP - run.abc".
    return view.m_strTitle + " - " + m_document->GetTitle();
}

void OrvantisFrame::TitleEditors() {
    for (const EditorPane& editor : m_editors)
        m_paneTabs.SetCaption(editor.window, EditorTitle(*editor.view));
}

void OrvantisFrame::CloseEditors() {
    for (const EditorPane& editor : m_editors)
        m_paneTabs.Remove(editor.window);
    // The list is emptied before the windows are destroyed, so EditorView finds none of them while
    // they go.
    DestroyEditors(std::exchange(m_editors, {}));
}

void OrvantisFrame::DestroyEditors(const std::vector<EditorPane>& editors) {
    for (const EditorPane& editor : editors) {
        if (::IsWindow(editor.window))
            ::DestroyWindow(editor.window);
    }
}

// An editor whose window is gone counts as none, so a caller does not get its view.
CGenericPropertyView* OrvantisFrame::EditorView(const char* kind) const {
    for (const EditorPane& editor : m_editors) {
        if (std::string_view(editor.kind) == kind && ::IsWindow(editor.window))
            return editor.view;
    }
    return nullptr;
}

CRect OrvantisFrame::StartPlace() {
    // The screen's area goes in with the name, for judging the stored place; when nothing usable
    // comes back, kFirstPlace is the start.
    return WindowPlacementStore::ReadPlace(PlacementName, CWindowSession::Current().Windows().ScreenArea())
        .value_or(kFirstPlace);
}

void OrvantisFrame::CreatePaneTabs() {
    if (!m_paneTabs.Create(this, kPaneTabsId)) {
        m_notes.push_back("no tabs for the views: the status view alone is shown");
        return;
    }
    // Build has just made the status view the active one, so it takes the first tab and the
    // editors follow.
    if (CView* status = GetActiveView())
        m_paneTabs.Add(*status, kStatusTab);
    RecalcLayout();
}

// Called with the area for the views. Without tabs the base places the active view alone.
void OrvantisFrame::PlaceViewArea(const CRect& area) {
    if (m_paneTabs.IsCreated())
        m_paneTabs.Layout(area);
    else
        CGenericFrame::PlaceViewArea(area);
}

void OrvantisFrame::OnPaneTabChanged(NMHDR*, LRESULT* result) {
    m_paneTabs.OnTabChanged();
    *result = 0;
}

// The module's command runs first (it asks the kernel); the host then shows what it knows.
BOOL OrvantisFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The base goes first, and its answer is returned unless a sample list command is carried out
    // below.
    const BOOL handled = CGenericFrame::OnCommand(wParam, lParam);
    // The high word is 0 for a choice from a menu; a control's notification with a nonzero code is
    // passed over even if its id matches.
    if (LOWORD(wParam) == OrvantisCommands::ToolsDiagnostics && HIWORD(wParam) == 0)
        ShowDiagnostics();
    // ShowSampleList stands last in the condition because it makes the pane and brings it to the
    // front, which must not happen for other commands.
    if (HIWORD(wParam) == 0 && LOWORD(wParam) >= SampleListCommands::First &&
        LOWORD(wParam) <= SampleListCommands::Last && ShowSampleList()) {
        m_sampleList->OnCommand(LOWORD(wParam));
        return TRUE;
    }
    return handled;
}

HWND OrvantisFrame::DiagnosticsList() const {
    return m_diagnostics != nullptr ? m_diagnostics->List().GetSafeHwnd() : nullptr;
}

void OrvantisFrame::ShowDiagnostics() {
    if (m_diagnostics == nullptr) {
        auto pane = std::make_unique<DiagnosticsPane>();
        // The pane stays local until its window is made, so m_diagnostics is null or complete, and
        // a failed attempt is repeated at the next choice.
        if (!m_paneTabs.IsCreated() || !pane->Create(this, kDiagnosticsPaneId))
            return;
        m_paneTabs.Add(pane->List(), kDiagnosticsTab);
        m_diagnostics = std::move(pane);
        // Started once, with the pane. While another tab is in front, the ticks refresh nothing.
        SetTimer(OrvantisCommands::DiagnosticsTimer, OrvantisCommands::DiagnosticsPeriod, nullptr);
    }
    RefreshDiagnostics();
    // Found by window, not by a fixed index: the tab's place depends on which panes were opened
    // before it.
    m_paneTabs.Select(m_paneTabs.Find(DiagnosticsList()));
}

void OrvantisFrame::OnUpdateSampleListCommand(CCmdUI* element) {
    // Before the list exists its commands are enabled, because choosing one is what makes the
    // list.
    element->Enable(m_sampleList == nullptr || m_sampleList->IsEnabled(element->m_nID) ? TRUE : FALSE);
}

void OrvantisFrame::SetSampleFileChooser(HostSampleList::FileChooser chooser) {
    // Kept for a list made later and also passed to one already there, so this may be called at
    // either time.
    m_sampleFileChooser = std::move(chooser);
    if (m_sampleList != nullptr)
        m_sampleList->SetFileChooser(m_sampleFileChooser);
}

bool OrvantisFrame::ShowSampleList() {
    if (m_sampleList == nullptr) {
        // Made as a local first and kept only once its window exists, so a failure leaves
        // m_sampleList null and the next command tries again.
        auto list = std::make_unique<HostSampleList>(*m_statusReports);
        if (!m_paneTabs.IsCreated() || !list->Create(this, kSampleListPaneId))
            return false;
        list->SetFileChooser(m_sampleFileChooser);
        m_paneTabs.Add(list->Pane().List(), kSampleListTab);
        m_sampleList = std::move(list);
    }
    m_paneTabs.Select(m_paneTabs.Find(m_sampleList->Pane().List().GetSafeHwnd()));
    return true;
}

void OrvantisFrame::ReopenUnfinishedSampleList() {
    // The pane is made only when there is a path, so a start without a kept run adds no tab. With
    // one, the sample list comes in front of the tab Build has just restored.
    if (const std::optional<std::string> path = LastSampleList::WithAQueue(); path && ShowSampleList())
        m_sampleList->Open(*path);
}

void OrvantisFrame::RefreshDiagnostics() {
    // Without a source the pane stays as it is; a source set later is read at the next tick or the
    // next showing.
    if (m_diagnostics != nullptr && m_diagnosticsSource)
        m_diagnostics->Show(m_diagnosticsSource());
}

// Needs the frame's window and its full set of tabs, so OnDestroy calls it before anything is
// closed.
void OrvantisFrame::RememberPlacement() {
    CRect place;
    GetWindowRect(&place);
    WindowPlacementStore::WritePlace(PlacementName, place);
    WindowPlacementStore::WritePane(PlacementName, m_paneTabs.Selected());
}

// Does not ask about unsaved changes in the document it replaces; a caller that must ask calls
// MayDropDocument first, as OnFileOpen does. The file is read into a new document, so a file that
// cannot be opened leaves the present one untouched.
BOOL OrvantisFrame::OpenMethod(const CString& path) {
    std::unique_ptr<CGenericDoc> document = MakeMethodDocument();
    if (document == nullptr || !document->OnOpenDocument(path))
        return FALSE;
    // Path and modified flag are set before ShowDocument, which titles the editors and passes the
    // path to the follower.
    document->SetPathName(path);
    document->SetModifiedFlag(FALSE);
    if (!ShowDocument(std::move(document)))
        return FALSE;
    // The method stays open whatever the warning says; it is shown once the new document is in
    // place.
    if (const std::optional<std::string> warning = MethodSaveAudit::OutsideChangeWarning(path.GetStdString()))
        ::MessageBox(m_hWnd, warning->c_str(), "Orvantis", MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

BOOL OrvantisFrame::SwitchView(const CRuntimeClass* viewClass, CDocument* document, UINT viewId) {
    // Taken before the switch: the tabs know the old view by this handle, and afterwards the
    // active view is the new one.
    const HWND old = GetActiveView() != nullptr ? GetActiveView()->GetSafeHwnd() : nullptr;
    if (!CGenericFrame::SwitchView(viewClass, document, viewId))
        return FALSE;
    m_paneTabs.Replace(old, *GetActiveView());
    // Without this the kernel would go on sending its reports to the old view's window.
    AnnounceStatusWindow();
    return TRUE;
}

bool OrvantisFrame::AnnounceStatusWindow() {
    // The kernel is looked up by window class at each call and no handle is kept, so a kernel
    // started again under a new window is found. The message carries the status window's handle in
    // wParam.
    const HWND kernel = ::FindWindow(GetInletKernelClass(), nullptr);
    const HWND window = StatusWindow();
    if (kernel == nullptr || window == nullptr)
        return false;
    ::SendMessage(kernel, WM_INLETKERNEL_STATUSWINDOW, reinterpret_cast<WPARAM>(window), 0);
    return true;
}

HWND OrvantisFrame::StatusWindow() const {
    const CView* view = GetActiveView();
    return view != nullptr ? view->GetSafeHwnd() : nullptr;
}

void OrvantisFrame::OnTimer(UINT_PTR id) {
    if (id == OrvantisCommands::KernelSearchTimer && AnnounceStatusWindow())
        KillTimer(OrvantisCommands::KernelSearchTimer);
    if (id == OrvantisCommands::MethodWatchTimer)
        FollowMethodFile();
    if (id == OrvantisCommands::DiagnosticsTimer && ShownPane() == DiagnosticsList())
        RefreshDiagnostics();
}

// Call this once the window exists: the watch timer is started here and nowhere else, so a
// follower set before Build is told of documents and saves the frame handles itself, but not of
// changes made elsewhere.
void OrvantisFrame::SetMethodFollower(MethodFollower* follower) {
    m_follower = follower;
    // Saves and replacements the frame does not see itself (a save the control menu offers, another
    // program) are noticed on the disk.
    if (m_follower != nullptr && m_hWnd != nullptr)
        SetTimer(OrvantisCommands::MethodWatchTimer, OrvantisCommands::MethodWatchPeriod, nullptr);
    FollowMethodFile();
}

void OrvantisFrame::FollowMethodFile() {
    if (m_document == nullptr)
        return;
    // A save under another name (here or through the control menu) renames the document.
    TitleEditors();
    if (m_follower == nullptr)
        return;
    // This runs after saves, after a change of document and every 1000 ms, so it is the watch's
    // answer that keeps the follower from being told of the same file over and over.
    const std::string path = m_document->GetPathName().GetStdString();
    if (m_methodWatch.Changed(path))
        m_follower->MethodChanged(path);
}

void OrvantisFrame::OnGradientPreview() {
    if (m_follower == nullptr || m_document == nullptr)
        return;
    // Right of the main window, where the screen has room; kept on the screen where it has not.
    CRect place;
    GetWindowRect(&place);
    // With the main window's right edge at 1180, the preview is asked for at x = 1200, level with
    // the window's top.
    m_follower->ShowMethod(m_document->GetPathName().GetStdString(), place.right + kGap, place.top);
}

bool OrvantisFrame::MayDropDocument() {
    return m_document == nullptr || m_document->SaveModified();
}

void OrvantisFrame::OnFileNew() {
    // Asked before a new document is made; a refusal leaves everything as it was.
    if (!MayDropDocument())
        return;
    if (std::unique_ptr<CGenericDoc> document = MakeMethodDocument())
        ShowDocument(std::move(document));
}

void OrvantisFrame::OnFileOpen() {
    // Without a chooser nothing is asked. With one, the question about unsaved changes comes
    // before the choice of file, and cancelling that choice keeps the present document open.
    if (!m_openChooser || !MayDropDocument())
        return;
    if (const std::optional<CString> path = m_openChooser())
        OpenMethod(*path);
}

void OrvantisFrame::OnFileSave() {
    if (m_document != nullptr)
        m_document->DoFileSave();
    // Followed at once, not at the next tick of the watch timer, which may be up to a second away.
    FollowMethodFile();
}

void OrvantisFrame::OnFileSaveAs() {
    if (m_document != nullptr)
        m_document->DoFileSaveAs();
    FollowMethodFile();
}

// Needs an open document, since m_document is used unchecked; OnFilePrint tests for it first. The
// pages come from the document in memory, and the foot lines are given its modified flag along
// with the time and the user.
MethodReportPages OrvantisFrame::ReportPages() const {
    CGenericPrint printer;
    m_document->PrintAllData(&printer);
    MethodReportPages pages(printer, m_document->GetTitle().GetStdString());
    pages.SetFootLines(MethodPrintFacts::Lines(m_document->GetPathName().GetStdString(),
                                               m_document->IsModified() != FALSE, m_auditWriter.Now(),
                                               m_auditWriter.User()));
    return pages;
}

void OrvantisFrame::OnFilePrint() {
    if (m_document == nullptr)
        return;
    const CString path = PrintReportPath(m_document->GetPathName());
    // Any answer but Yes ends the command before a page is built, and the existing report stays.
    if (std::filesystem::exists(path.GetStdString()) &&
        ::MessageBox(m_hWnd, (CString("The report ") + path + " already exists. Replace it?").GetString(),
                     "Orvantis", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const MethodReportPages pages = ReportPages();
    std::string error;
    if (pages.WritePdf(path.GetStdString(), error))
        ::MessageBox(m_hWnd, (CString("The method was printed to ") + path + ".").GetString(), "Orvantis",
                     MB_OK | MB_ICONINFORMATION);
    else
        ::MessageBox(
            m_hWnd,
            (CString("The method could not be printed to ") + path + ": " + error.c_str()).GetString(),
            "Orvantis", MB_OK | MB_ICONEXCLAMATION);
}

HWND OrvantisFrame::AuditWindow() const {
    // The person may have closed the window since, which leaves the stored handle behind; hence
    // the test here and before each DestroyWindow.
    return ::IsWindow(m_auditWindow) ? m_auditWindow : nullptr;
}

void OrvantisFrame::OnShowAuditTrail() {
    if (m_document == nullptr || m_document->GetPathName().IsEmpty()) {
        ::MessageBox(m_hWnd, "The method has not been saved yet, so it has no audit trail.", "Orvantis",
                     MB_OK | MB_ICONINFORMATION);
        return;
    }
    // One audit window at a time: the old one may be on another method, so it is closed and the
    // trail opened afresh.
    if (::IsWindow(m_auditWindow))
        ::DestroyWindow(m_auditWindow);
    // Below the main window where the screen has room, never off the screen.
    CRect place;
    GetWindowRect(&place);
    const AuditTrailWindow* window =
        AuditTrailWindow::Open(m_document->GetPathName().GetStdString(), place.left, place.bottom + kGap);
    // Only the handle is kept, not the pointer, because a handle can still be tested after its
    // window has gone.
    m_auditWindow = window == nullptr ? nullptr : window->GetSafeHwnd();
}

void OrvantisFrame::OnAppExit() {
    // Goes through WM_CLOSE so that Exit and the close box share the question in OnClose.
    SendMessage(WM_CLOSE);
}

void OrvantisFrame::OnClose() {
    if (MayDropDocument())
        DestroyWindow();
}

void OrvantisFrame::OnHelpContents() {
    HelpViewer::ShowHelp(kHelpFile, HELP_FINDER, 0);
}

void OrvantisFrame::OnViewLiveTrend() {
    if (m_trend != nullptr)
        m_trend->Show();
}

void OrvantisFrame::OnDestroy() {
    // Place and selected tab are stored first, as CloseEditors takes tabs away and would change
    // the selection's index.
    RememberPlacement();
    // The editors go while m_document is still there; it is deleted later, with the frame.
    CloseEditors();
    if (::IsWindow(m_auditWindow))
        ::DestroyWindow(m_auditWindow);
    // A window of 0 tells the kernel that nothing takes the status reports any more, so that it
    // does not keep the handle of a destroyed view.
    if (const HWND kernel = ::FindWindow(GetInletKernelClass(), nullptr))
        ::SendMessage(kernel, WM_INLETKERNEL_STATUSWINDOW, 0, 0);
    CGenericFrame::OnDestroy();
}
