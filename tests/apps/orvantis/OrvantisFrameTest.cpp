// The host frame with the module's objects made by their class names, and the host settings it
// writes on first start.

#include "apps/orvantis/OrvantisFrame.h"

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/orvantis/HelpTopics.h"
#include "apps/orvantis/HostDefaults.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisCommands.h"
#include "apps/orvantis/diagnostics/DiagnosticsPane.h"
#include "apps/orvantis/diagnostics/HostDiagnostics.h"
#include "apps/orvantis/layout/WindowPlacementStore.h"
#include "apps/orvantis/preview/GradientPreviewWindow.h"
#include "apps/orvantis/preview/MethodFollower.h"
#include "apps/orvantis/screen/MenuBarPicker.h"
#include "apps/orvantis/screen/PanePicker.h"
#include "apps/orvantis/screen/ScreenReader.h"
#include "apps/preview/GradientChartView.h"
#include "display/QtPresentation.h"
#include "host/framework/CExtendedToolBar.h"
#include "host/framework/CGenericDoc.h"
#include "host/inlet/HostConfiguration.h"
#include "host/inlet/HostRegistry.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "host/inlet/VialRange.h"
#include "host/method/CorvanMirelMethod.h"
#include "host/method/PumpGradient.h"
#include "platform/base/SessionScope.h"
#include "platform/controls/CListCtrl.h"
#include "platform/controls/CTabCtrl.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/frames/CDialogBar.h"
#include "platform/frames/CView.h"
#include "platform/frames/CWinApp.h"
#include "platform/frames/FrameConstants.h"
#include "platform/system/RegistryKey.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowInput.h"
#include "platform/window/WindowMessages.h"
#include "resources/CorvanMirelIds.h"
#include "resources/dialogs/PumpMethodPageIds.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "tests/apps/orvantis/ControlMenuRun.h"
#include "tests/support/DialogInput.h"
#include "tests/support/TemporaryFolder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// The module loaded by path as the host loads it, after the test's session is made.
class LoadedModule {
public:
    // EXPECT and not ASSERT, since ASSERT returns from the function it stands in and cannot be
    // used in a constructor. A failed load is reported and the test goes on without the module.
    LoadedModule() {
        std::string error;
        EXPECT_TRUE(library.Load(MODULE_PATH, error)) << error;
    }
    ModuleLibrary library;
};

class OrvantisFrameTest : public ::testing::Test {
protected:
    // Makes the host as the application does and hands it out by reference. The window handle is
    // kept apart from the pointer, so a test can still ask whether the window exists after the
    // host has ended. Pending messages are dispatched before the test looks at anything.
    OrvantisFrame& Build() {
        frame = new OrvantisFrame;
        std::string error;
        EXPECT_TRUE(frame->Build(error)) << error;
        frameWindow = frame->GetSafeHwnd();
        application.m_pMainWnd = frame;
        session.DispatchPending();
        return *frame;
    }
    // Ends the host through its window, not by deleting the frame. A test may have closed it
    // already, hence the IsWindow check, and some tests call this by hand between two hosts; a
    // second call then finds no window and does nothing more.
    void TearDown() override {
        if (IsWindow(frameWindow))
            ::DestroyWindow(frameWindow);
        application.m_pMainWnd = nullptr;
        session.DispatchPending();
    }
    HWND ActiveView() const { return frame->GetActiveView()->GetSafeHwnd(); }
    // Sends the status window an instrument record as the kernel does; the flow the solvent page then
    // shows (µl/min).
    std::optional<double> ReportFlowTo(HWND window, float flow) {
        // The flow goes in as a float in ml/min and comes out on the page in µl/min: 0.0125 reads
        // as 12.5. SendMessage returns after the window has handled the record, so pointing at a
        // local is enough. The value is read from the active view, whichever window the record was
        // sent to.
        LcState state;
        state.flow = flow;
        const KernelStatusRecords::InstrumentRecord record = KernelStatusRecords::Instrument(state);
        COPYDATASTRUCT copyData;
        copyData.dwData = RegisterWindowMessage("Brenmar_CorvanMirel_ExtraStatus_Direct");
        copyData.cbData = static_cast<DWORD>(record.size());
        copyData.lpData = const_cast<std::uint8_t*>(record.data());
        ::SendMessage(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
        session.DispatchPending();
        return ScreenReader::ShownNumber(ActiveView(), IDC_SOLVENT_FLOW);
    }
    // Null stands for two cases: the kernel was told nothing yet, or the last message carried a
    // null handle. A test that wants the second must have seen a window announced before.
    HWND AnnouncedWindow(const RecordingWindow& kernel) const {
        const RecordingWindow::Received* last = kernel.Last(WM_INLETKERNEL_STATUSWINDOW);
        return last == nullptr ? nullptr : reinterpret_cast<HWND>(last->wParam);
    }

    // The session comes first because the module is loaded into it and the application and frame
    // use it; destruction runs the other way, so the module is unloaded while the session still
    // stands. TearDown has ended the frame by then.
    TestSession session;
    LoadedModule module;
    CWinApp application{"Orvantis"};
    OrvantisFrame* frame = nullptr;
    HWND frameWindow = nullptr;
};

// The caption of the main window's tab over the pane, as a person reads it.
std::string PaneCaption(const OrvantisFrame& frame, HWND pane) {
    // GetItem copies the caption into this buffer through pszText, at most cchTextMax characters.
    // Missing tabs or a pane without a tab give an empty string, which fails the comparison in the
    // caller instead of crashing it.
    char text[128] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    const auto* tabs = static_cast<const CTabCtrl*>(CWnd::FromHandle(frame.PaneTabs()));
    return tabs != nullptr && tabs->GetItem(frame.PaneTab(pane), &item) ? std::string(text) : std::string();
}

TEST_F(OrvantisFrameTest, MakesTheModulesObjectsByClassName) {
    OrvantisFrame& built = Build();
    ASSERT_NE(built.GetActiveView(), nullptr);
    // The class is compared by its name because the view's type lives in the loaded module and is
    // known to the host only by that string.
    EXPECT_STREQ(built.GetActiveView()->GetRuntimeClass()->m_lpszClassName, "CCorvanMirelStatusView");
    EXPECT_EQ(built.GetActiveView()->GetDocument(), built.Document());
    ASSERT_NE(built.StatusDialogBar(), nullptr);
    EXPECT_EQ(built.StatusDialogBar()->GetDockSide(), AFX_IDW_DOCKBAR_LEFT) << "beside the views";
    ASSERT_NE(built.GetToolBar("DefToolBar3"), nullptr);
    ASSERT_NE(built.Document(), nullptr);
    EXPECT_NE(built.Document()->GetData(0), nullptr);
    EXPECT_TRUE(built.Document()->GetTitle().GetStdString().starts_with("Untitled."));
}

TEST_F(OrvantisFrameTest, LoadsTheCommandMenusByResourceNameWhenTheModuleHasThem) {
    OrvantisFrame& built = Build();
    // The module may be built with or without its menus, so the expected results are taken from
    // the class list of the one loaded: both outcomes are valid as long as lookup and notes agree
    // with it.
    const bool hasMenus = CRuntimeClass::FromName("CMirelControlMenu") != nullptr;
    EXPECT_EQ(built.FindCommandMenuFromResource("MirelControlMenu") != nullptr, hasMenus);
    EXPECT_EQ(built.FindCommandMenuFromResource("MirelToolsMenu") != nullptr,
              CRuntimeClass::FromName("CMirelToolsMenu") != nullptr);
    EXPECT_EQ(built.Notes().empty(), hasMenus) << "a missing menu is named";
}

TEST_F(OrvantisFrameTest, TheKernelsReportsReachTheStatusViewAlsoWhenTheViewIsReplaced) {
    // The kernel's window is there before the host is built, so the host finds it by its window
    // class during Build and announces its status window without waiting for a timer.
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");
    OrvantisFrame& built = Build();
    ASSERT_NE(built.StatusWindow(), nullptr);
    EXPECT_EQ(built.StatusWindow(), ActiveView()) << "the view takes the reports itself";
    EXPECT_EQ(AnnouncedWindow(kernel), built.StatusWindow());
    EXPECT_EQ(ReportFlowTo(AnnouncedWindow(kernel), 0.0125f), 12.5);
    const HWND first = ActiveView();
    // With no arguments given, a new view replaces the present one. Its window differs from the
    // first, so the kernel must be told again or its reports would still go to the old handle.
    ASSERT_TRUE(built.SwitchView(nullptr, nullptr, 0));
    EXPECT_NE(ActiveView(), first);
    EXPECT_EQ(AnnouncedWindow(kernel), built.StatusWindow());
    EXPECT_EQ(ReportFlowTo(AnnouncedWindow(kernel), 0.02f), 20.0) << "the new view gets the reports";
    ASSERT_NE(built.Trend(), nullptr);
    // Two reports were sent, one to each view; a count of 2 shows the recorder survives the change
    // of view and hears a report once.
    EXPECT_EQ(built.Trend()->Recorder().Received(), 2u) << "the live trend hears them on the way";
    // The window is destroyed here, ahead of TearDown, to see the host's last message. The kernel
    // got real handles above, so null now means it was told that no window is left.
    built.DestroyWindow();
    EXPECT_EQ(AnnouncedWindow(kernel), nullptr) << "the host says when no window takes reports";
}

// This program runs a Qt application (the printed report needs its fonts), so the window opens.
TEST_F(OrvantisFrameTest, OffersTheLiveTrendInTheViewMenu) {
    OrvantisFrame& built = Build();
    const MenuBarPicker menus(built.GetSafeHwnd());
    // Menu texts are matched with their ampersands, as they stand in the menu.
    const std::optional<MenuBarPicker::Item> item = menus.Find("&View", "&Live Trend");
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->id, OrvantisCommands::ViewLiveTrend);
    EXPECT_TRUE(item->enabled);
    ASSERT_NE(built.Trend(), nullptr);
    EXPECT_TRUE(menus.Choose("&View", "&Live Trend"));
    EXPECT_TRUE(built.Trend()->IsShown());
}

TEST_F(OrvantisFrameTest, FindsAKernelThatStartsLater) {
    Build();
    // This kernel appears after Build, so it has been told nothing. The host's own search finds it
    // within the first second of virtual time; five more seconds bring no second message.
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");
    EXPECT_EQ(kernel.Count(WM_INLETKERNEL_STATUSWINDOW), 0);
    session.Advance(1000);
    EXPECT_EQ(AnnouncedWindow(kernel), frame->StatusWindow());
    session.Advance(5000);
    EXPECT_EQ(kernel.Count(WM_INLETKERNEL_STATUSWINDOW), 1) << "found once, then the search ends";
}

TEST_F(OrvantisFrameTest, OpensAMethodAsTheViewsDocument) {
    OrvantisFrame& built = Build();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("frame-" + session.SessionName() + ".corvanmirel"))
            .string();
    CorvanMirelMethod method;
    ASSERT_TRUE(method.SaveMethodToDiskFile(path.c_str()));
    // The method is first written by the module's own class, so opening it tests the frame and not
    // a file made by hand. The document must take the path, serve the active view and count as
    // unmodified.
    EXPECT_TRUE(built.OpenMethod(path.c_str()));
    EXPECT_EQ(built.Document()->GetPathName().GetStdString(), path);
    EXPECT_EQ(built.GetActiveView()->GetDocument(), built.Document());
    EXPECT_FALSE(built.Document()->IsModified());
    std::filesystem::remove(path);
}

TEST_F(OrvantisFrameTest, AnUnreadableMethodKeepsTheOpenDocument) {
    OrvantisFrame& built = Build();
    CGenericDoc* before = built.Document();
    // The answer is queued before the call, because the box opens inside OpenMethod and waits for
    // one. The count afterwards shows that the failure was said once.
    session.AnswerNextMessageBox(IDOK);
    EXPECT_FALSE(built.OpenMethod("/nonexistent/method.corvanmirel"));
    EXPECT_EQ(built.Document(), before);
    EXPECT_EQ(built.GetActiveView()->GetDocument(), before);
    EXPECT_EQ(session.MessageBoxes().Count(), 1u) << "the document says why";
}

TEST_F(OrvantisFrameTest, FileCommandsMakeSaveAndPrintTheMethodDocument) {
    OrvantisFrame& built = Build();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("frame-" + session.SessionName());
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "Saved.corvanmirel").string();
    // The chooser replaces the file dialog and is shared by the class, not held by this frame. It
    // also refers to the local path, so the previous one is put back at the end.
    const CGenericDoc::FileChooser previous =
        CGenericDoc::SetFileChooser([&](const CString&) { return std::optional<CString>(path.c_str()); });
    ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::FileSaveAs, 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(built.Document()->GetPathName().GetStdString(), path);
    CorvanMirelMethod saved;
    EXPECT_TRUE(saved.GetMethodFromDiskFile(path.c_str())) << "a method file the module reads";
    // Saving under a new name changes the document's path, and the captions are built from the
    // editor's title and the file name without its folder.
    for (const char* kind : {OrvantisFrame::PumpEditor, OrvantisFrame::AutosamplerEditor}) {
        CGenericPropertyView* editor = built.EditorView(kind);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(PaneCaption(built, editor->GetSafeHwnd()),
                  (editor->m_strTitle + " - Saved.corvanmirel").GetStdString())
            << "the editors' tabs follow the new name";
    }

    // The printed file is named after the method with .pdf added, so the message can be foretold
    // in full. The first line of a PDF names its format, which is enough to tell a real print from
    // an empty file.
    session.ExpectMessageBox("The method was printed to " + path + ".pdf.", IDOK);
    ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::FilePrint, 0);
    std::string printed;
    std::getline(std::ifstream(path + ".pdf"), printed);
    EXPECT_TRUE(printed.starts_with("%PDF-")) << printed;

    // New must replace the document and hand the new one to the view that is already active; an
    // empty path marks it as not saved yet.
    CGenericDoc* before = built.Document();
    ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::FileNew, 0);
    EXPECT_NE(built.Document(), before);
    EXPECT_TRUE(built.Document()->GetPathName().IsEmpty());
    EXPECT_EQ(built.GetActiveView()->GetDocument(), built.Document());
    CGenericDoc::SetFileChooser(previous);
    std::filesystem::remove_all(folder);
}

TEST_F(OrvantisFrameTest, ShowsThePumpAndAutosamplerEditorsOverTheOpenDocument) {
    OrvantisFrame& built = Build();
    // The second round runs on the document made by New at the end of the first, so the editors
    // are fetched again and must meet the same conditions over it.
    for (int repeat = 0; repeat < 2; ++repeat) {
        SCOPED_TRACE(repeat);
        CGenericPropertyView* pump = built.EditorView(OrvantisFrame::PumpEditor);
        CGenericPropertyView* sampler = built.EditorView(OrvantisFrame::AutosamplerEditor);
        ASSERT_NE(pump, nullptr);
        ASSERT_NE(sampler, nullptr);
        EXPECT_EQ(pump->m_strTitle, "Corvan Mirel");
        EXPECT_EQ(pump->GetPageCount(), 6);
        EXPECT_EQ(sampler->m_strTitle, "Corvan Mirel Autosampler");
        EXPECT_EQ(sampler->GetPageCount(), 2);
        for (CGenericPropertyView* editor : {pump, sampler}) {
            EXPECT_EQ(editor->GetDocument(), built.Document());
            EXPECT_EQ(editor->GetCurrentPageID(), 0);
            EXPECT_EQ(editor->GetParentFrame(), &built) << "inside the main window";
            EXPECT_FALSE(editor->IsWindowVisible()) << "under its tab until that is chosen";
            ASSERT_TRUE(PanePicker::Show(built, editor->GetSafeHwnd()));
            EXPECT_TRUE(editor->IsWindowVisible());
            EXPECT_FALSE(::IsWindowVisible(ActiveView())) << "the status view is under its own tab";
            // The window's rectangle comes in screen coordinates and the client area in the
            // frame's own, so the first is converted before the two are compared. The intersection
            // equals the editor's rectangle exactly when no part of it lies outside.
            CRect editorPlace;
            CRect client;
            ::GetWindowRect(editor->GetSafeHwnd(), &editorPlace);
            built.ScreenToClient(&editorPlace);
            built.GetClientRect(&client);
            CRect inside;
            inside.IntersectRect(editorPlace, client);
            EXPECT_EQ(inside, editorPlace) << "within the main window's client area";
            EXPECT_GT(editorPlace.Width(), 600);
        }
        ASSERT_TRUE(PanePicker::Show(built, ActiveView()));
        EXPECT_FALSE(pump->IsWindowVisible());
        EXPECT_FALSE(sampler->IsWindowVisible());
        // Choosing tabs shows and hides panes but does not make an editor the frame's active view,
        // so code that asks for the active view still gets the status view.
        EXPECT_EQ(built.GetActiveView()->GetDocument(), built.Document())
            << "the status view stays the active one";
        ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::FileNew, 0);
    }
}

// A method opened or made anew is edited under the same tabs: the one in front stays in front, and
// a pane opened later (the diagnostics) keeps its place after the editors.
TEST_F(OrvantisFrameTest, TheNextDocumentsEditorsTakeTheTabsOfThePreviousOnes) {
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");
    OrvantisFrame& built = Build();
    // A source with no facts is enough: the pane has to exist and take a tab, whatever it lists.
    built.SetDiagnosticsSource([] { return DiagnosticsFacts{}; });
    const MenuBarPicker menus(built.GetSafeHwnd());
    ASSERT_TRUE(menus.Choose("Mi&rel Tools", "&Diagnostics"));
    ASSERT_TRUE(PanePicker::Show(built, built.EditorView(OrvantisFrame::AutosamplerEditor)->GetSafeHwnd()));
    ASSERT_TRUE(menus.Choose(OrvantisFrame::FileMenu, "&New"));
    // The handles are fetched after New, since the new document has its own editors. Tab 0 is the
    // status view, 1 and 2 the editors and 3 the diagnostics, which were opened before New and
    // must not slide forward while the editors are exchanged.
    const HWND pump = built.EditorView(OrvantisFrame::PumpEditor)->GetSafeHwnd();
    const HWND sampler = built.EditorView(OrvantisFrame::AutosamplerEditor)->GetSafeHwnd();
    EXPECT_EQ(built.ShownPane(), sampler);
    EXPECT_TRUE(::IsWindowVisible(sampler));
    EXPECT_EQ(built.PaneTab(ActiveView()), 0);
    EXPECT_EQ(built.PaneTab(pump), 1);
    EXPECT_EQ(built.PaneTab(sampler), 2);
    EXPECT_EQ(built.PaneTab(built.DiagnosticsList()), 3);
}

std::vector<std::string> MenuBarCaptions(const CFrameWnd& frame) {
    std::vector<std::string> captions;
    // A frame without a menu bar gives an empty list. Captions are read by position, because
    // popups on the bar have no command number to ask for.
    const CMenu* bar = frame.GetMenu();
    for (int position = 0; bar != nullptr && position < bar->GetMenuItemCount(); ++position) {
        CString caption;
        bar->GetMenuString(static_cast<UINT>(position), caption, MF_BYPOSITION);
        captions.push_back(caption.GetStdString());
    }
    return captions;
}

// Keeps the order of arrival, so a test can compare both which requests came and how often.
std::vector<WPARAM> GenericRequests(const RecordingWindow& kernel) {
    std::vector<WPARAM> requests;
    for (const RecordingWindow::Received& received : kernel.MessagesOf(WM_INLETKERNEL_GENERICREQUEST))
        requests.push_back(received.wParam);
    return requests;
}

// Both of the module's menus carry the tool commands; the control menu's Bed Layout only shows the
// dialog. What a person chooses under "Mi&rel Tools" is the tools menu's, although "Mirel &Control"
// comes first on the bar and in the frame's route.
TEST_F(OrvantisFrameTest, ToolsChosenUnderMirelToolsAreTheToolsMenusOwn) {
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");
    OrvantisFrame& built = Build();
    const std::vector<std::string> captions = MenuBarCaptions(built);
    EXPECT_EQ(captions, (std::vector<std::string>{"&File", "&View", "C&onfigure", "Mirel &Control",
                                                  "Mi&rel Tools", "&Samples", "&Help"}));
    // The first row is the telling one: a Bed Layout accepted through the control menu would show
    // the dialog but tell the kernel nothing. Cancelled dialogs must send no request, and
    // Diagnostics opens no dialog at all.
    const MenuBarPicker menus(built.GetSafeHwnd());
    const struct {
        const char* item;
        const char* dialog;
        UINT answer;
        std::vector<WPARAM> told;
    } cases[] = {
        {"&Bed Layout...", "CBedLayoutDialog", IDOK, {InletKernelRequests::BedLayoutAccepted}},
        {"&Bed Layout...", "CBedLayoutDialog", IDCANCEL, {}},
        {"&Communications...", "CCommsConfigDialog", IDCANCEL, {}},
        {"&Diagnostics", nullptr, 0, {InletKernelRequests::OpenDiagnostics}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " answered " + std::to_string(c.answer));
        // Earlier messages, those from Build included, are dropped so that the requests read below
        // belong to this row alone.
        kernel.Clear();
        if (c.dialog != nullptr)
            session.ExpectModal([&c](CWnd& dialog) {
                EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, c.dialog);
                DialogInput::Click(dialog, c.answer);
            });
        ASSERT_TRUE(menus.Choose("Mi&rel Tools", c.item));
        EXPECT_EQ(GenericRequests(kernel), c.told);
    }
}

// The value the diagnostics pane shows for an item, as a person reads the list.
std::string DiagnosticsValue(HWND list, const std::string& item) {
    const auto* rows = static_cast<const CListCtrl*>(CWnd::FromHandle(list));
    // Rows are searched by the item's text, so their order does not matter. A missing row returns
    // a text that names it, which makes the failed comparison explain itself.
    for (int row = 0; rows != nullptr && row < rows->GetItemCount(); ++row) {
        if (rows->GetItemText(row, DiagnosticsPane::ItemColumn).GetStdString() == item)
            return rows->GetItemText(row, DiagnosticsPane::ValueColumn).GetStdString();
    }
    return "(no row " + item + ")";
}

// Tools > Diagnostics still asks the kernel as the module does, and the host shows what a person or a
// service engineer needs under a tab of the main window, kept up to date while it is in front.
TEST_F(OrvantisFrameTest, DiagnosticsShowTheKernelsStateAndWhereTheHostFindsItsFiles) {
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");
    OrvantisFrame& built = Build();
    std::string probe = "first";
    // The source refers to the local probe and collects its facts at each call, so a changed value
    // in the pane shows that the pane has asked again.
    built.SetDiagnosticsSource([&] {
        DiagnosticsFacts facts = HostDiagnostics(MODULE_PATH, nullptr).Collect();
        facts.push_back({"Probe", probe});
        return facts;
    });
    ASSERT_TRUE(MenuBarPicker(built.GetSafeHwnd()).Choose("Mi&rel Tools", "&Diagnostics"));
    EXPECT_EQ(GenericRequests(kernel), std::vector<WPARAM>{InletKernelRequests::OpenDiagnostics});
    const HWND list = built.DiagnosticsList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(built.ShownPane(), list) << "in front";
    EXPECT_EQ(PaneCaption(built, list), "Diagnostics");
    EXPECT_EQ(DiagnosticsValue(list, "Inlet kernel"), "its window is there");
    EXPECT_EQ(DiagnosticsValue(list, "Module"), MODULE_PATH);
    EXPECT_EQ(DiagnosticsValue(list, "Help file"), HelpTopics::Locate("Inlets.HLP", MODULE_PATH));
    EXPECT_EQ(DiagnosticsValue(list, "Registry file"), "in memory (no file)");
    EXPECT_EQ(DiagnosticsValue(list, "Last status report"), HostDiagnostics::NoReportYet);
    EXPECT_EQ(DiagnosticsValue(list, "Session"), SessionScope::Name());
    EXPECT_EQ(DiagnosticsValue(list, "Probe"), "first");

    // Both sources of change are tried: the value the host passes on and the kernel's window,
    // which is now gone. One period of the diagnostics timer must be enough to show both.
    probe = "second";
    ::DestroyWindow(kernel.GetSafeHwnd());
    session.Advance(OrvantisCommands::DiagnosticsPeriod);
    session.DispatchPending();
    EXPECT_EQ(DiagnosticsValue(list, "Inlet kernel"), "no kernel window") << "read again while in front";
    EXPECT_EQ(DiagnosticsValue(list, "Probe"), "second");

    // The pane is hidden behind the status view and then asked for again. The same list handle
    // must come to the front; a second pane would have another.
    ASSERT_TRUE(PanePicker::Show(built, ActiveView()));
    ASSERT_TRUE(MenuBarPicker(built.GetSafeHwnd()).Choose("Mi&rel Tools", "&Diagnostics"));
    EXPECT_EQ(built.ShownPane(), list) << "one pane, brought to the front again";
}

TEST(HostDiagnosticsTest, SaysHowLongAgoAndWhenAReportArrived) {
    // 3250 ms is shown as 3.2 s. The clock time depends on the time zone of the machine, so it is
    // compared by its length alone, against a sample of the same form.
    const std::string said = HostDiagnostics::ReportTime(3250, 1'700'000'000);
    EXPECT_TRUE(said.starts_with("3.2 s ago at ")) << said;
    EXPECT_EQ(said.size(), std::string("3.2 s ago at 12:34:56").size()) << said;
}

// The toolbar's buttons come from no popup: they reach the first menu that handles them, the control
// menu, as before.
TEST_F(OrvantisFrameTest, TheToolbarsFlowButtonStillReachesTheControlMenu) {
    // The instrument settings are written before the host is built, because the frame and the
    // module read them while starting.
    HostDefaults::WriteOnFirstStart();
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");
    OrvantisFrame& built = Build();
    CExtendedToolBar* bar = built.GetToolBar("DefToolBar3");
    ASSERT_NE(bar, nullptr);
    // Brings the buttons' enabled state up to date; a click on a disabled button would send no
    // command.
    built.UpdateCommandUI();
    CRect button;
    // The button's rectangle is relative to the toolbar and the click takes a screen position, so
    // the centre is converted in between.
    bar->GetItemRect(bar->CommandToIndex(ID_PUMP_ON), &button);
    CPoint centre = button.CenterPoint();
    bar->ClientToScreen(&centre);
    WindowInput::Click(centre);
    session.DispatchPending();
    EXPECT_EQ(kernel.Count(WM_INLETKERNEL_SYSTEMON), 1);
}

// An entry typed in a method editor and not yet saved is the method the kernel is to read: the
// control menu's commands offer to save it first. A refused entry stops the command with the page's
// own range message, the control focused.
TEST_F(OrvantisFrameTest, TheControlMenuSavesWhatWasTypedInAMethodEditorBeforeTheKernelReadsTheFile) {
    HostDefaults::WriteOnFirstStart();
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");
    TemporaryFolder folder;
    const std::string path = folder.File("Typed.corvanmirel");
    OrvantisFrame& built = Build();
    const MenuBarPicker menus(built.GetSafeHwnd());
    // The percentage a fresh method holds. Each run below saves such a method first, so this is
    // what the file must still hold after a refused entry.
    const float stored = CorvanMirelMethod().pumpInitialCons->percentB;
    const struct {
        const char* item;
        UINT request;
        // The inject dialog of a run, cancelled: the file is what counts here.
        bool injectDialog;
    } commands[] = {
        {"L&oad Method", WM_INLETKERNEL_METHODLOAD, false},
        {"Run &Method", WM_INLETKERNEL_METHODRUN, true},
        {"&Condition Column", WM_INLETKERNEL_GRADIENTRUN, false},
    };
    // 37.5 lies within 0 to 100 and has an exact float value, so it can be compared without
    // tolerance; 150 is above the range.
    const struct {
        const char* typed;
        bool accepted;
    } entries[] = {{"37.5", true}, {"150", false}};
    // Three commands with two entries give six runs. Each writes the file anew and opens it, so a
    // value saved by one run cannot reach the next.
    for (const auto& command : commands) {
        for (const auto& entry : entries) {
            SCOPED_TRACE(std::string(command.item) + " after typing " + entry.typed);
            ASSERT_TRUE(CorvanMirelMethod().SaveMethodToDiskFile(path.c_str()));
            ASSERT_TRUE(built.OpenMethod(path.c_str()));
            kernel.Clear();
            // Fetched after OpenMethod, since a newly opened method gets new editors. The page's
            // parent is the editor view, the pane that has to be in front before someone can type
            // in it.
            const CWnd* page = built.EditorView(OrvantisFrame::PumpEditor)->GetPage(0);
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(PanePicker::Show(built, page->GetParent()->GetSafeHwnd()));
            DialogInput::Type(*page, IDC_INITIAL_PERCENT_B, entry.typed);
            // The boxes are queued in the order they open: an accepted entry leads to the save
            // question and, for a run, to the inject dialog after it. A refused entry stops at the
            // range message, so the save question is not expected.
            if (entry.accepted) {
                session.ExpectMessageBox("Changes have been made. Save changes and continue?", IDYES);
                if (command.injectDialog)
                    session.ExpectModal([](CWnd& dialog) {
                        EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "CRunMethod");
                        DialogInput::Click(dialog, IDCANCEL);
                    });
            } else {
                session.ExpectMessageBox(DataExchangeMessages::NumberBetween("0.0", "100.0"), IDOK);
            }

            ASSERT_TRUE(menus.Choose("Mirel &Control", command.item));

            // No answer or script may be left over. This proves that the boxes and dialogs did
            // open, and not merely that nothing unexpected happened.
            EXPECT_EQ(session.MessageBoxes().PendingAnswers(), 0u);
            EXPECT_EQ(session.ModalLoop().PendingScripts(), 0u);
            CorvanMirelMethod saved;
            ASSERT_TRUE(saved.GetMethodFromDiskFile(path.c_str()));
            EXPECT_EQ(saved.pumpInitialCons->percentB, entry.accepted ? 37.5f : stored);
            // The cancelled inject dialog withholds the run's request, although the file has been
            // saved by then. Loading and conditioning send theirs once, and a refused entry sends
            // none.
            EXPECT_EQ(kernel.Count(command.request), entry.accepted && !command.injectDialog ? 1 : 0);
            EXPECT_EQ(DialogInput::TextOf(*page, IDC_INITIAL_PERCENT_B), entry.typed)
                << "the editor keeps it";
            if (!entry.accepted) {
                EXPECT_EQ(::GetFocus(), DialogInput::Item(*page, IDC_INITIAL_PERCENT_B));
            }
        }
    }
}

// What a person typed in a method editor and did not save is asked about before the document goes:
// Yes saves it, No lets it go, Cancel keeps the host and the document as they were.
class UnsavedChangesTest : public OrvantisFrameTest {
protected:
    enum class Leave { Exit, CloseBox, New, Open };

    // The host on a saved method with a value typed in the pump editor and not yet taken in.
    void BuildWithTypedValue() {
        // The typed text stays in the control. The document has not taken it yet, so the host must
        // look into its editors when it decides whether something changed.
        BuildOnSavedMethod();
        DialogInput::Type(PumpPage(), IDC_INITIAL_PERCENT_B, "37.5");
    }
    // Writes two methods with the same default values: one to edit, the other for the Open command
    // to choose. The chooser stands in for the file dialog, which would otherwise wait for a
    // person.
    void BuildOnSavedMethod() {
        HostDefaults::WriteOnFirstStart();
        ASSERT_TRUE(CorvanMirelMethod().SaveMethodToDiskFile(path.c_str()));
        ASSERT_TRUE(CorvanMirelMethod().SaveMethodToDiskFile(other.c_str()));
        OrvantisFrame& built = Build();
        built.SetOpenChooser([this] { return std::optional<CString>(other.c_str()); });
        ASSERT_TRUE(built.OpenMethod(path.c_str()));
        ASSERT_TRUE(PanePicker::Show(built, PumpPage().GetParent()->GetSafeHwnd()));
    }
    // Looks the page up at each call, because the editors change with the document and a reference
    // kept across New or Open would belong to the previous one.
    const CWnd& PumpPage() const { return *frame->EditorView(OrvantisFrame::PumpEditor)->GetPage(0); }
    // As a person leaves the document: from the File menu, or the main window's close box.
    void LeaveBy(Leave leave) {
        const MenuBarPicker menus(frameWindow);
        switch (leave) {
        case Leave::Exit:
            ASSERT_TRUE(menus.Choose(OrvantisFrame::FileMenu, "E&xit"));
            break;
        case Leave::CloseBox:
            // Closes the Qt widget itself, so the request takes the same way as a click on the
            // close box and not that of the menu command.
            presentation.WidgetOf(frameWindow)->close();
            break;
        case Leave::New:
            ASSERT_TRUE(menus.Choose(OrvantisFrame::FileMenu, "&New"));
            break;
        case Leave::Open:
            ASSERT_TRUE(menus.Choose(OrvantisFrame::FileMenu, "&Open..."));
            break;
        }
        session.DispatchPending();
    }
    // Reads the file on disk, not the open document, and so tells what was really saved, also
    // after the host has moved on to another method or ended.
    float StoredPercentB() const {
        CorvanMirelMethod saved;
        EXPECT_TRUE(saved.GetMethodFromDiskFile(path.c_str()));
        return saved.pumpInitialCons->percentB;
    }
    static std::string Question() {
        return CDocument::SaveChangesQuestion("Typed.corvanmirel").GetStdString();
    }

    // The folder is made before the two paths, which need it. Both paths outlive the frame, as the
    // open chooser refers to one of them.
    TemporaryFolder folder;
    const std::string path = folder.File("Typed.corvanmirel");
    const std::string other = folder.File("Other.corvanmirel");
    const float untouched = CorvanMirelMethod().pumpInitialCons->percentB;
    // Gives the host's windows their Qt widgets, which the close box and the owner check need. It
    // works on the fixture's session and so must be made after it; as a member of the derived
    // class it is.
    QtPresentation presentation{session.Session(), QtPresentation::Options{.installHandlers = false}};
};

TEST_F(UnsavedChangesTest, EveryWayOfLeavingAsksAndDoesWhatWasAnswered) {
    const struct {
        Leave leave;
        const char* name;
        bool ends;
    } leaves[] = {{Leave::Exit, "Exit", true},
                  {Leave::CloseBox, "close box", true},
                  {Leave::New, "New", false},
                  {Leave::Open, "Open", false}};
    for (const auto& leave : leaves) {
        // Four ways of leaving with three answers give twelve runs. Each builds its own host and
        // ends it with TearDown at the bottom, as a host left open would be lost when the next one
        // takes its place in the fixture.
        for (const int answer : {IDYES, IDNO, IDCANCEL}) {
            SCOPED_TRACE(std::string(leave.name) + " answered " + std::to_string(answer));
            BuildWithTypedValue();
            const CGenericDoc* before = frame->Document();
            // The text, the buttons with their icon, and the answer are all fixed, so the question
            // must be the same whichever way the person leaves.
            session.ExpectMessageBox(Question(), MB_YESNOCANCEL | MB_ICONEXCLAMATION, answer);

            LeaveBy(leave.leave);

            EXPECT_EQ(session.MessageBoxes().PendingAnswers(), 0u) << "asked";
            EXPECT_EQ(StoredPercentB(), answer == IDYES ? 37.5f : untouched);
            const bool goes = answer != IDCANCEL;
            // The window is gone in just one combination: the answer lets the document go and the
            // way of leaving ends the host. After Exit with Cancel it must still stand; after New
            // with Yes it stands too, with another document.
            EXPECT_EQ(::IsWindow(frameWindow) == FALSE, goes && leave.ends);
            // Cancel must leave the very same document and the typed text in its control.
            // Otherwise New gives a document without a path and Open the other file; after Exit or
            // the close box no frame is left to ask.
            if (answer == IDCANCEL) {
                EXPECT_EQ(frame->Document(), before);
                EXPECT_EQ(DialogInput::TextOf(PumpPage(), IDC_INITIAL_PERCENT_B), "37.5");
            } else if (!leave.ends) {
                EXPECT_NE(frame->Document(), before);
                EXPECT_EQ(frame->Document()->GetPathName().GetStdString(),
                          leave.leave == Leave::Open ? other : std::string());
            }
            TearDown();
        }
    }
}

TEST_F(UnsavedChangesTest, AFailedSaveKeepsTheHostOpen) {
    BuildWithTypedValue();
    // A folder under the method's name makes the save fail, since no file can be written in its
    // place.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    // Two boxes follow each other: the question, answered Yes, and then the message about the
    // failed save. The second is queued without its text, which is compared by its beginning
    // afterwards.
    session.ExpectMessageBox(Question(), MB_YESNOCANCEL | MB_ICONEXCLAMATION, IDYES);
    session.AnswerNextMessageBox(IDOK);
    LeaveBy(Leave::Exit);
    EXPECT_EQ(session.MessageBoxes().PendingAnswers(), 0u);
    EXPECT_TRUE(session.MessageBoxes().Last()->text.starts_with("The document could not be saved"))
        << session.MessageBoxes().Last()->text;
    EXPECT_TRUE(::IsWindow(frameWindow));
}

TEST_F(UnsavedChangesTest, ARefusedEntryIsAChangeThatCanStillBeLetGo) {
    BuildWithTypedValue();
    // Replaces the 37.5 typed by the helper with a value out of range. The range message comes
    // first, when the editor is asked for its value, and the question after it; No then lets both
    // the entry and the document go.
    DialogInput::Type(PumpPage(), IDC_INITIAL_PERCENT_B, "150");
    session.ExpectMessageBox(DataExchangeMessages::NumberBetween("0.0", "100.0"), IDOK);
    session.ExpectMessageBox(Question(), MB_YESNOCANCEL | MB_ICONEXCLAMATION, IDNO);
    LeaveBy(Leave::CloseBox);
    EXPECT_EQ(session.MessageBoxes().PendingAnswers(), 0u);
    EXPECT_FALSE(::IsWindow(frameWindow));
    EXPECT_EQ(StoredPercentB(), untouched);
}

TEST_F(UnsavedChangesTest, AnUnchangedMethodAndAnEndFromOutsideAskNothing) {
    BuildOnSavedMethod();
    // The same text is typed over itself: the control has been edited, but its value is what the
    // document holds, so it must not count as a change.
    const std::string shown = DialogInput::TextOf(PumpPage(), IDC_INITIAL_PERCENT_B);
    DialogInput::Type(PumpPage(), IDC_INITIAL_PERCENT_B, shown);
    LeaveBy(Leave::New);
    EXPECT_EQ(session.MessageBoxes().Count(), 0u) << "nothing changed";
    TearDown();

    // A second host with a real change, ended by destroying its window. The count of boxes runs
    // over the whole test and must still be 0, and the file keeps its value. TearDown relies on
    // this too when it ends a host with unsaved input.
    BuildWithTypedValue();
    // How the host ends on a stop signal: nobody is there to answer.
    ::DestroyWindow(frameWindow);
    session.DispatchPending();
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
    EXPECT_EQ(StoredPercentB(), untouched);
}

// A refused entry is said over the editor it was typed in, wherever the command came from.
TEST_F(UnsavedChangesTest, ARefusedEntryIsSaidOverItsEditor) {
    BuildOnSavedMethod();
    // Save comes from the main window's menu, so the box could easily belong to something else;
    // its owner must be the frame around the editor that holds the refused entry.
    DialogInput::Type(PumpPage(), IDC_INITIAL_PERCENT_B, "150");
    session.ExpectMessageBox(DataExchangeMessages::NumberBetween("0.0", "100.0"), IDOK);
    ASSERT_TRUE(MenuBarPicker(frameWindow).Choose(OrvantisFrame::FileMenu, "&Save"));
    ASSERT_NE(session.MessageBoxes().Last(), nullptr);
    const HWND editorFrame = frame->EditorView(OrvantisFrame::PumpEditor)->GetParentFrame()->GetSafeHwnd();
    EXPECT_EQ(session.MessageBoxes().Last()->owner, editorFrame);
    EXPECT_NE(presentation.WidgetOf(editorFrame), nullptr) << "a window the box can be shown over";
}

// A small screen: every window the host opens lies on it, and a dialog lies over the main window.
class SmallScreenTest : public OrvantisFrameTest {
protected:
    // Set before a test builds the host, because windows take their place when they are created.
    void SetUp() override { session.Session().Windows().SetScreenArea(screen); }
    static CRect RectOf(HWND window) {
        CRect rect;
        ::GetWindowRect(window, &rect);
        return rect;
    }
    // A window lies on the screen when cutting it to the screen changes nothing. On failure the
    // message gives its position and size.
    void ExpectOnScreen(HWND window, const std::string& what) const {
        const CRect rect = RectOf(window);
        CRect inside;
        inside.IntersectRect(rect, screen);
        EXPECT_EQ(inside, rect) << what << " at " << rect.left << "," << rect.top << " " << rect.Width()
                                << "x" << rect.Height();
    }

    const CRect screen{0, 0, 1280, 800};
};

TEST_F(SmallScreenTest, TheMainWindowItsEditorsAndTheAuditTrailOpenOnTheScreen) {
    TemporaryFolder folder;
    const std::string path = folder.File("Small.corvanmirel");
    ASSERT_TRUE(CorvanMirelMethod().SaveMethodToDiskFile(path.c_str()));
    OrvantisFrame& built = Build();
    ASSERT_TRUE(built.OpenMethod(path.c_str()));
    ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::ShowAuditTrail, 0);
    ExpectOnScreen(built.GetSafeHwnd(), "the main window");
    for (const char* kind : {OrvantisFrame::PumpEditor, OrvantisFrame::AutosamplerEditor})
        ExpectOnScreen(built.EditorView(kind)->GetParentFrame()->GetSafeHwnd(), kind);
    ASSERT_NE(built.AuditWindow(), nullptr);
    ExpectOnScreen(built.AuditWindow(), "the audit trail");
    // The new place starts right of and below the screen and is larger than it, so moving it back
    // is not enough: both sides must shrink as well, to 1280 by 800.
    built.MoveWindow(1900, 900, 2000, 1000);
    ExpectOnScreen(built.GetSafeHwnd(), "the main window moved off the screen");
    EXPECT_EQ(RectOf(built.GetSafeHwnd()).Size(), screen.Size()) << "shrunk to the screen";
}

TEST_F(SmallScreenTest, TheModulesDialogsOpenCentredOverTheMainWindow) {
    OrvantisFrame& built = Build();
    // At 60,40 with 900 by 700 the main window's centre is 510,390, away from the screen's
    // 640,400. A dialog centred on the screen would therefore fail.
    built.MoveWindow(60, 40, 900, 700);
    const CPoint centre = RectOf(built.GetSafeHwnd()).CenterPoint();
    const MenuBarPicker menus(built.GetSafeHwnd());
    for (const char* item : {"&Bed Layout...", "&Communications..."}) {
        SCOPED_TRACE(item);
        session.ExpectModal([&](CWnd& dialog) {
            ExpectOnScreen(dialog.GetSafeHwnd(), item);
            const CPoint dialogCentre = RectOf(dialog.GetSafeHwnd()).CenterPoint();
            // One pixel of difference is allowed, since half of an odd width or height has to be
            // rounded.
            EXPECT_LE(std::abs(dialogCentre.x - centre.x), 1);
            EXPECT_LE(std::abs(dialogCentre.y - centre.y), 1);
            DialogInput::Click(dialog, IDCANCEL);
        });
        ASSERT_TRUE(menus.Choose("Mi&rel Tools", item));
        EXPECT_EQ(session.ModalLoop().PendingScripts(), 0u);
    }
}

// The main window opens where it was left, with the tab that was in front, when that place is on
// the screen; a place off the screen or not a window's is not used.
TEST_F(SmallScreenTest, TheMainWindowReopensWhereItWasLeftWithTheTabShownThen) {
    OrvantisFrame& first = Build();
    // Position and size go in here, while the rectangle read back below holds edges: 40 + 1100
    // gives 1140 and 30 + 700 gives 730.
    first.MoveWindow(40, 30, 1100, 700);
    const HWND sampler = first.EditorView(OrvantisFrame::AutosamplerEditor)->GetSafeHwnd();
    ASSERT_TRUE(PanePicker::Show(first, sampler));
    // The host is left through its own menu, as a person would do it, and must be gone before the
    // second one reads the stored place.
    ASSERT_TRUE(MenuBarPicker(frameWindow).Choose(OrvantisFrame::FileMenu, "E&xit"));
    session.DispatchPending();
    ASSERT_FALSE(::IsWindow(frameWindow));

    OrvantisFrame& second = Build();
    EXPECT_EQ(RectOf(second.GetSafeHwnd()), CRect(40, 30, 1140, 730));
    EXPECT_EQ(second.ShownPane(), second.EditorView(OrvantisFrame::AutosamplerEditor)->GetSafeHwnd());
    TearDown();

    // Written after the second host has ended and before the third starts. The left edge of 1900
    // is beyond the screen's 1280, and the tab number fits no tab.
    const RegistryKey stored =
        RegistryKey::Create(RegistryHive::CurrentUser, std::string(WindowPlacementStore::Key) + "\\Main");
    stored.WriteInteger("Left", 1900);
    stored.WriteInteger("Pane", 0xFFFFFFFF);
    OrvantisFrame& third = Build();
    ExpectOnScreen(third.GetSafeHwnd(), "a stored place off the screen");
    EXPECT_EQ(third.ShownPane(), ActiveView()) << "no such tab: the status view's";
}

TEST(WindowPlacementStoreTest, UsesOnlyAPlaceAWindowCanHaveOnTheScreen) {
    TestSession session;
    const CRect screen(0, 0, 1280, 800);
    // The registry holds unsigned numbers, so negative values appear in their 32-bit form:
    // 0xFFFFFF00 is -256 and 0xFFFFFC00 is -1024. A window that touches the edges still fits, as
    // in the second row, but 300 + 600 = 900 is more than the 800 below. With the huge height the
    // bottom edge would overflow a signed 32-bit number, so a plain sum of top and height is no
    // sound test.
    const struct {
        const char* name;
        DWORD left, top, width, height;
        bool used;
    } rows[] = {
        {"on the screen", 10, 20, 900, 600, true},
        {"the whole screen", 0, 0, 1280, 800, true},
        {"right of the screen", 1300, 20, 900, 600, false},
        {"partly below it", 10, 300, 900, 600, false},
        {"left of it", 0xFFFFFF00, 20, 900, 600, false},
        {"larger than it", 0, 0, 1600, 900, false},
        {"too small to use", 10, 20, 20, 10, false},
        {"a negative width", 10, 20, 0xFFFFFC00, 600, false},
        {"a huge height", 10, 20, 900, 0x7FFFFFFF, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const RegistryKey key =
            RegistryKey::Create(RegistryHive::CurrentUser, std::string(WindowPlacementStore::Key) + "\\Test");
        key.WriteInteger("Left", row.left);
        key.WriteInteger("Top", row.top);
        key.WriteInteger("Width", row.width);
        key.WriteInteger("Height", row.height);
        const std::optional<CRect> place = WindowPlacementStore::ReadPlace("Test", screen);
        EXPECT_EQ(place.has_value(), row.used);
    }
    RegistryKey::Create(RegistryHive::CurrentUser, std::string(WindowPlacementStore::Key) + "\\Test")
        .WriteText("Width", "wide");
    EXPECT_FALSE(WindowPlacementStore::ReadPlace("Test", screen)) << "a value of another type";
    EXPECT_FALSE(WindowPlacementStore::ReadPlace("Never", screen));
    // Negative edges must survive being stored as unsigned numbers. The screen given here begins
    // at -100,-100, so the same rectangle is valid on it, although it would not be on the one
    // above.
    WindowPlacementStore::WritePlace("Left", CRect(-40, -20, 860, 580));
    EXPECT_EQ(WindowPlacementStore::ReadPlace("Left", CRect(-100, -100, 1180, 700)),
              CRect(-40, -20, 860, 580))
        << "left of and above the origin, on a screen that reaches there";
}

TEST(HostDefaultsTest, AreWrittenOnTheFirstStartOnly) {
    TestSession session;
    EXPECT_TRUE(HostDefaults::WriteOnFirstStart());
    CString make;
    EXPECT_TRUE(RegGetInstrumentMake("PUMP", make));
    EXPECT_EQ(make.GetStdString(), "Corvan Mirel");
    EXPECT_EQ(GetNumberOfDetectors(1), 1);
    EXPECT_EQ(GetTotalSimultaneousInlets(), 1);
    // What a user changes afterwards stays.
    ASSERT_TRUE(
        WriteRegistryPath((std::string(HostConfiguration::InstrumentsKey) + "\\PUMP\\Make").c_str(), ""));
    ASSERT_TRUE(WriteRegistryPath(HostDefaults::VialHighPath, 48));
    // The second call finds the settings written and leaves them, which is why the changed make
    // and the upper vial of 48 are still there to be read afterwards.
    EXPECT_FALSE(HostDefaults::WriteOnFirstStart());
    EXPECT_FALSE(RegGetInstrumentMake("PUMP", make));
    HostDefaults::ApplyVialRange();
    int low = 0;
    int high = 0;
    GetVialRange(low, high);
    EXPECT_EQ(high, 48);
    SetVialRange();
}

TEST(HostDefaultsTest, AnUnusableVialRangeGivesTheDefaults) {
    TestSession session;
    // The lower end is above the upper one. Neither value is kept: both ends fall back to their
    // defaults, not just the one that seems wrong.
    ASSERT_TRUE(WriteRegistryPath(HostDefaults::VialLowPath, 50));
    ASSERT_TRUE(WriteRegistryPath(HostDefaults::VialHighPath, 10));
    HostDefaults::ApplyVialRange();
    int low = 0;
    int high = 0;
    GetVialRange(low, high);
    EXPECT_EQ(low, VialRange::DefaultLow);
    EXPECT_EQ(high, VialRange::DefaultHigh);
}

// Records what the frame tells the gradient preview.
class RecordingFollower : public MethodFollower {
public:
    struct Told {
        std::string what;
        std::string path;
        bool operator==(const Told&) const = default;
    };
    void ShowMethod(const std::string& path, int left, int top) override {
        told.push_back({"show", path});
        shownAt = {left, top};
    }
    void MethodChanged(const std::string& path) override { told.push_back({"changed", path}); }
    static std::vector<Told> Once(std::string what, std::string path) {
        return {{std::move(what), std::move(path)}};
    }
    // What was told since the last call.
    std::vector<Told> Take() { return std::exchange(told, {}); }

    std::vector<Told> told;
    std::pair<int, int> shownAt;
};

// Lets the test framework print an entry as words and path when a comparison fails, in place of
// its raw bytes.
void PrintTo(const RecordingFollower::Told& told, std::ostream* out) {
    *out << told.what << " " << told.path;
}

TEST_F(OrvantisFrameTest, ThePreviewFollowsTheMethodFileWhenItIsOpenedSavedOrChangedOnDisk) {
    const auto Once = RecordingFollower::Once;
    TemporaryFolder folder;
    const std::string path = folder.File("Followed.corvanmirel");
    ASSERT_TRUE(CorvanMirelMethod().SaveMethodToDiskFile(path.c_str()));
    OrvantisFrame& built = Build();
    RecordingFollower follower;
    built.SetMethodFollower(&follower);
    // A new follower is told the present state at once and need not wait for the next change. An
    // empty path stands for a method without a file.
    EXPECT_EQ(follower.Take(), Once("changed", "")) << "a method not saved yet";

    ASSERT_TRUE(built.OpenMethod(path.c_str()));
    EXPECT_EQ(follower.Take(), Once("changed", path));
    // Three seconds let the frame's timer look at the file several times or not at all; an
    // unchanged file must give no message either way.
    session.Advance(3000);
    EXPECT_TRUE(follower.Take().empty()) << "nothing changed";

    ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::FileSave, 0);
    EXPECT_EQ(follower.Take(), Once("changed", path)) << "saved again";

    // A second method object writes the same file behind the frame's back, as another program
    // would. A changed run time makes the contents differ from what was opened.
    CorvanMirelMethod elsewhere;
    elsewhere.pumpInitialCons->runTime = 42.0f;
    ASSERT_TRUE(elsewhere.SaveMethodToDiskFile(path.c_str()));
    EXPECT_TRUE(follower.Take().empty()) << "noticed on the frame's timer, not at once";
    session.Advance(OrvantisCommands::MethodWatchPeriod);
    EXPECT_EQ(follower.Take(), Once("changed", path)) << "changed by another program";
    // Once told, the change becomes the new known state, so further periods do not repeat it.
    session.Advance(OrvantisCommands::MethodWatchPeriod * 3);
    EXPECT_TRUE(follower.Take().empty());

    ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::FileNew, 0);
    EXPECT_EQ(follower.Take(), Once("changed", ""));
}

TEST_F(OrvantisFrameTest, TheViewMenuShowsThePreviewOfTheOpenMethodRightOfTheEditors) {
    TemporaryFolder folder;
    const std::string path = folder.File("Shown.corvanmirel");
    ASSERT_TRUE(CorvanMirelMethod().SaveMethodToDiskFile(path.c_str()));
    OrvantisFrame& built = Build();
    ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::GradientPreview, 0);
    RecordingFollower follower;
    built.SetMethodFollower(&follower);
    ASSERT_TRUE(built.OpenMethod(path.c_str()));
    // Drops what opening the method told the follower, so that the list below holds the show
    // alone.
    follower.Take();
    ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::GradientPreview, 0);
    EXPECT_EQ(follower.Take(), RecordingFollower::Once("show", path));
    CRect frameRect;
    built.GetWindowRect(&frameRect);
    CRect editorRect;
    ::GetWindowRect(built.EditorView(OrvantisFrame::PumpEditor)->GetParentFrame()->GetSafeHwnd(),
                    &editorRect);
    // The editors sit inside the main window, so their parent frame is that window itself: the
    // preview is placed to the right of it, level with its top.
    EXPECT_GT(follower.shownAt.first, editorRect.right) << "beside the editors, not over them";
    EXPECT_EQ(follower.shownAt.second, frameRect.top);
}

TEST_F(OrvantisFrameTest, APrintThatCannotBeWrittenSaysWhy) {
    TemporaryFolder folder;
    const std::string path = folder.File("gone/Printed.corvanmirel");
    // The method is saved and opened while this folder exists. Removing it afterwards leaves the
    // document open but gives the printed file no place to go, so the print fails and not the
    // opening.
    std::filesystem::create_directory(folder.File("gone"));
    ASSERT_TRUE(CorvanMirelMethod().SaveMethodToDiskFile(path.c_str()));
    OrvantisFrame& built = Build();
    ASSERT_TRUE(built.OpenMethod(path.c_str()));
    std::filesystem::remove_all(folder.File("gone"));
    session.AnswerNextMessageBox(IDOK);
    ::SendMessage(built.GetSafeHwnd(), WM_COMMAND, OrvantisCommands::FilePrint, 0);
    ASSERT_NE(session.MessageBoxes().Last(), nullptr);
    // The message must name the target file and pass on the system's reason, so both its beginning
    // and the reason within it are checked.
    const std::string& said = session.MessageBoxes().Last()->text;
    EXPECT_TRUE(said.starts_with("The method could not be printed to " + path + ".pdf: ")) << said;
    EXPECT_NE(said.find("No such file or directory"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(path + ".pdf"));
}

// Vial and volume kept as the file holds them need no write, so a method file nobody may write runs.
TEST_F(OrvantisFrameTest, AReadOnlyMethodRunsWithTheInjectValuesItHolds) {
    TemporaryFolder folder;
    const std::string path = folder.File("ReadOnly.corvanmirel");
    CorvanMirelMethod method;
    method.samplerInitialCons->vialReference = "B7";
    method.samplerInitialCons->injectionVolume = 12.5f;
    ASSERT_TRUE(method.SaveMethodToDiskFile(path.c_str()));
    // Takes away the right to write after the method is saved. A run that wrote the unchanged
    // values back would fail here and show a message; instead the kernel gets its request and no
    // box opens.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    HostDefaults::WriteOnFirstStart();
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");
    OrvantisFrame& built = Build();
    ASSERT_TRUE(built.OpenMethod(path.c_str()));

    ASSERT_TRUE(ControlMenuRun::Run(session, built.GetSafeHwnd()));
    EXPECT_EQ(kernel.Count(WM_INLETKERNEL_METHODRUN), 1);
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

TEST(GradientPreviewWindowTest, RedrawsTheFollowedMethodOnlyWhileShownAndSaysWhatItCannotShow) {
    TestSession session;
    TemporaryFolder folder;
    const std::string path = folder.File("Window.corvanmirel");
    GradientPreviewWindow window;
    // The file does not exist yet, and the window is still closed. The change is noted without
    // opening the window.
    window.MethodChanged(path);
    EXPECT_FALSE(window.IsShown()) << "told of a change, it does not open itself";

    // Now shown with the file still missing, the window says in its heading what is wrong and
    // draws no curves, so nothing stays on it that could pass for this method.
    window.ShowMethod(path, 40, 30);
    EXPECT_TRUE(window.IsShown());
    EXPECT_TRUE(window.View().Heading().startsWith("Window.corvanmirel: the method file could not be read"))
        << window.View().Heading().toStdString();
    EXPECT_TRUE(window.View().CurveNames().isEmpty());

    CorvanMirelMethod ternary;
    ternary.pumpGradient->AddEntry({1.0f, 30.0f, 20.0f, 0.0f, 5.0f, 6});
    ASSERT_TRUE(ternary.SaveMethodToDiskFile(path.c_str()));
    // The window is open this time, so being told of the change is enough to read the file and
    // draw it, with no second ShowMethod.
    window.MethodChanged(path);
    EXPECT_EQ(window.View().CurveNames(), QStringList({"%A", "%B", "%C", "Flow"}));
    EXPECT_EQ(window.View().windowTitle(), "Gradient Preview - Window.corvanmirel");

    window.MethodChanged("");
    EXPECT_EQ(window.View().Heading(), "Untitled: the method is shown once it is saved");
}

TEST(GradientPreviewWindowTest, OpensOnTheScreenWhereverItIsAskedFor) {
    TestSession session;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The three points lie right of the screen, below it, and left of and above it. At half the
    // screen's size the window fits well, so it is its position that has to be corrected.
    for (const QPoint asked :
         {QPoint(screen.right() + 280, 0), QPoint(0, screen.bottom() + 100), QPoint(-500, -500)}) {
        GradientPreviewWindow window;
        window.View().resize(screen.width() / 2, screen.height() / 2);
        window.ShowMethod("", asked.x(), asked.y());
        EXPECT_TRUE(screen.contains(window.View().frameGeometry()))
            << asked.x() << "," << asked.y() << " gave " << window.View().x() << "," << window.View().y()
            << " " << window.View().width() << "x" << window.View().height() << " of " << screen.x() << ","
            << screen.y() << " " << screen.width() << "x" << screen.height();
        // Two pixels of difference are allowed for rounding when the sizes are halved.
        EXPECT_LE(std::abs(window.View().frameGeometry().center().x() - screen.center().x()), 2)
            << "where it does not fit it is centred, not pushed against the edge";
    }
}

// Closed, the preview keeps its place; opened again it goes back there, whatever it is asked for,
// unless what is stored no longer lies on the screen.
TEST(GradientPreviewWindowTest, ReopensWhereItWasClosedWhileThatIsOnTheScreen) {
    TestSession session;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect left(screen.left() + 30, screen.top() + 40, 420, 300);
    {
        // The window lives in this block alone: closing it stores its place, and the next one is a
        // new object that can know the place only from the store.
        GradientPreviewWindow window;
        window.ShowMethod("", 0, 0);
        window.View().setGeometry(left);
        window.View().close();
    }
    {
        GradientPreviewWindow window;
        // Asks for a spot near the lower right corner. The stored place still lies on the screen,
        // so it wins over the request.
        window.ShowMethod("", screen.right() - 100, screen.bottom() - 100);
        EXPECT_EQ(window.View().geometry(), left);
    }
    // Replaces the stored place with one that begins 100 pixels beyond the right edge, after the
    // second window is gone. The last window must ignore it and open within the screen.
    WindowPlacementStore::WritePlace(GradientPreviewWindow::PlacementName,
                                     CRect(screen.right() + 100, 0, screen.right() + 600, 400));
    GradientPreviewWindow window;
    window.ShowMethod("", 0, 0);
    EXPECT_TRUE(screen.contains(window.View().frameGeometry()))
        << "a stored place off the screen is not used";
}

} // namespace
