#pragma once
// The host's main frame: a menu bar (File, Configure, the module's command menus, Help), the toolbar
// "DefToolBar3" with the module's button set, the module's status dialog bar docked beside the view,
// and the module's status view on the open method document, with the module's pump and autosampler
// method editors over the same document, all three under tabs in the one main window. Its place and
// the tab shown are remembered from one run to the next. It tells the inlet kernel which window takes
// the status reports, and again whenever that view is replaced.

#include "apps/audit/AuditTrailWriter.h"
#include "apps/orvantis/diagnostics/DiagnosticsFact.h"
#include "apps/orvantis/eventlog/HostEventLog.h"
#include "apps/orvantis/preview/MethodFileWatch.h"
#include "apps/orvantis/reports/StatusReportHook.h"
#include "apps/orvantis/samplelist/HostSampleList.h"
#include "apps/orvantis/trend/LiveTrend.h"
#include "apps/preview/MethodReportPages.h"
#include "host/framework/CGenericFrame.h"
#include "host/framework/CGenericPropertyView.h"
#include "platform/frames/CDialogBar.h"
#include "platform/frames/CPaneTabs.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCmdUI;
class DiagnosticsPane;
class MethodFollower;

class OrvantisFrame : public CGenericFrame {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // Answers the method file to open, or nothing when the person cancelled.
    using OpenChooser = std::function<std::optional<CString>()>;
    // Where a printed method goes: the PDF report for the document's path.
    static CString PrintReportPath(const CString& documentPath);
    // The open method's printed report, with when, by whom and of which version it is printed.
    MethodReportPages ReportPages() const;

    OrvantisFrame();
    ~OrvantisFrame() override;

    // The window with everything in it; false with `error` set when the status view cannot be made.
    // What the module lacks (a command menu, say) is skipped and named in Notes().
    bool Build(std::string& error);
    const std::vector<std::string>& Notes() const { return m_notes; }

    void SetOpenChooser(OpenChooser chooser) { m_openChooser = std::move(chooser); }
    // What follows the method file (the gradient preview), told of every change to it; not owned.
    void SetMethodFollower(MethodFollower* follower);
    MethodFollower* GetMethodFollower() const { return m_follower; }
    // Who and when the method documents' saves are recorded as, from now on.
    void SetAuditWriter(AuditTrailWriter writer) { m_auditWriter = std::move(writer); }
    // The host's settings file, where the lab may ask for a reason at every save; none: no reason asked.
    void SetSettingsFile(std::string path) { m_settingsFile = std::move(path); }
    // The window on the open method's audit trail, or null when none is shown.
    HWND AuditWindow() const;
    // The caption of the frame's File menu and the module's button set on its toolbar.
    static constexpr const char* FileMenu = "&File";
    static constexpr const char* ModuleButtonSet = "TavrinToolBar";
    // Opens the method file as the frame's document; false (the old document kept) when it cannot.
    BOOL OpenMethod(const CString& path);
    CGenericDoc* Document() const { return m_document.get(); }
    CDialogBar* StatusDialogBar() const { return m_statusBar.get(); }
    // The method editor of the instrument slot (PumpEditor, AutosamplerEditor) on the open document,
    // or null when the module has none.
    static constexpr const char* PumpEditor = "PUMP";
    static constexpr const char* AutosamplerEditor = "AUTOSAMPLER";
    CGenericPropertyView* EditorView(const char* kind) const;
    // The tabs over the status view and the editors, and the name the main window's place is
    // remembered under.
    HWND PaneTabs() const { return m_paneTabs.IsCreated() ? m_paneTabs.TabControl().GetSafeHwnd() : nullptr; }
    HWND ShownPane() const { return m_paneTabs.PaneAt(m_paneTabs.Selected()); }
    // The tab of a pane (the status view, an editor), -1 for none.
    int PaneTab(HWND pane) const { return m_paneTabs.Find(pane); }
    static constexpr const char* PlacementName = "Main";
    // What the diagnostics pane shows, read whenever it is shown and while it is in front.
    using DiagnosticsSource = std::function<DiagnosticsFacts()>;
    void SetDiagnosticsSource(DiagnosticsSource source) { m_diagnosticsSource = std::move(source); }
    // The diagnostics pane's list, or null before Tools > Diagnostics was first chosen.
    HWND DiagnosticsList() const;
    // Samples > Sample List: the sample list's pane, made on first use with the files chosen here.
    void SetSampleFileChooser(HostSampleList::FileChooser chooser);
    // The sample list with its pane, or null before a command of the Samples menu was first chosen.
    HostSampleList* SampleList() const { return m_sampleList.get(); }
    using CGenericFrame::OnCommand;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Where the main window opens: where it was last, when that is on the screen.
    static CRect StartPlace();

    BOOL SwitchView(const CRuntimeClass* viewClass, CDocument* document, UINT viewId) override;
    // Names the window that takes the status reports to the inlet kernel's window; false when there
    // is no kernel window yet.
    bool AnnounceStatusWindow();
    // The window the kernel reports to: the active view.
    HWND StatusWindow() const;
    // The live trend of the status reports; null when it could not start (see Notes()).
    LiveTrend* Trend() const { return m_trend.get(); }
    // The hook that hears every status report the view receives; listeners may join it before Build().
    StatusReportHook& StatusReports() const { return *m_statusReports; }
    // Where the event log is kept across runs, set before Build(); without it, for this run only.
    void SetEventLogFile(std::string path) { m_eventLogFile = std::move(path); }
    // The event log with its pane and alarm; null when it could not be made (see Notes()).
    HostEventLog* EventLog() const { return m_eventLog.get(); }

protected:
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrint();
    void OnGradientPreview();
    void OnShowAuditTrail();
    // Exit and the close box ask about unsaved changes first; destroying the window does not.
    void OnAppExit();
    void OnClose();
    void OnHelpContents();
    void OnViewLiveTrend();
    void OnUpdateSampleListCommand(CCmdUI* element);
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    void PlaceViewArea(const CRect& area) override;
    void OnPaneTabChanged(NMHDR* header, LRESULT* result);

private:
    void BuildMenuBar();
    void AppendSamplesAndHelpMenus();
    void BuildToolBar();
    void BuildStatusDialogBar();
    void AddCommandMenus();
    void OpenLiveTrend();
    void OpenEventLog();
    std::unique_ptr<CGenericDoc> MakeMethodDocument();
    // The open document may be closed or replaced: it was not changed, or was saved, or the person
    // chose not to save it.
    bool MayDropDocument();
    // Shows `document` in the status view and makes it the frame's document.
    BOOL ShowDocument(std::unique_ptr<CGenericDoc> document);
    // The status view and the editors under tabs; the tab shown last is shown again.
    void CreatePaneTabs();
    void RememberPlacement();
    // Tools > Diagnostics: the pane made on first use, filled and brought to the front.
    void ShowDiagnostics();
    void RefreshDiagnostics();
    // The sample list's pane made on first use and brought to the front; false when it cannot be made.
    bool ShowSampleList();
    // The sample list opened last, when a run of it was kept: the queue offers to resume it.
    void ReopenUnfinishedSampleList();
    struct EditorPane {
        const char* kind;
        HWND window;
        CGenericPropertyView* view;
    };
    // The editors over the open document, under tabs beside the status view's, each under the tab of
    // the `previous` editor of its kind; closed before the document goes.
    void OpenEditors(const std::vector<EditorPane>& previous = {});
    void CloseEditors();
    static void DestroyEditors(const std::vector<EditorPane>& editors);
    // "<editor> - <document title>", the editor's tab, kept when the document is saved under another name.
    CString EditorTitle(const CGenericPropertyView& view) const;
    void TitleEditors();
    // Tells the follower when the document's file is another one or has changed on disk.
    void FollowMethodFile();

    std::vector<EditorPane> m_editors;
    CPaneTabs m_paneTabs;
    std::unique_ptr<DiagnosticsPane> m_diagnostics;
    DiagnosticsSource m_diagnosticsSource;
    std::unique_ptr<HostSampleList> m_sampleList;
    HostSampleList::FileChooser m_sampleFileChooser;

    std::unique_ptr<CGenericDoc> m_document;
    // The frame keeps its bars; the bar's window goes with the frame's.
    std::unique_ptr<CDialogBar> m_statusBar;
    OpenChooser m_openChooser;
    // Hears every status report the view receives; the trend listens there.
    std::unique_ptr<StatusReportHook> m_statusReports;
    std::unique_ptr<LiveTrend> m_trend;
    std::string m_eventLogFile;
    std::unique_ptr<HostEventLog> m_eventLog;
    MethodFollower* m_follower = nullptr;
    MethodFileWatch m_methodWatch;
    AuditTrailWriter m_auditWriter;
    std::string m_settingsFile;
    HWND m_auditWindow = nullptr;
    std::vector<std::string> m_notes;
};
