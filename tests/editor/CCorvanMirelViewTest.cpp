// The method editor view: the page set of each instrument kind and gradient mode, the view made by
// class name as the host makes it, help with its three topics and the application's help file put
// back whatever happens, and the refresh message.

#include "editor/CCorvanMirelView.h"

#include "config/ConfigurationStore.h"
#include "editor/CCorvanMirelViewsData.h"
#include "host/framework/CGenericDoc.h"
#include "host/inlet/InletKernelMessages.h"
#include "module/ModuleMessages.h"
#include "platform/controls/ControlInput.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CWinApp.h"
#include "platform/frames/FrameConstants.h"
#include "platform/system/HelpViewer.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/PumpMethodPageIds.h"
#include "resources/dialogs/SamplerMethodPageIds.h"
#include "resources/dialogs/TimedEventsIds.h"
#include "resources/dialogs/TimetablePageIds.h"
#include "tests/config/DialogTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using PageNames = std::vector<std::pair<std::string, std::string>>; // template, tab caption

// Pages are taken in index order, so comparing the result with an expected list checks the order
// of the tabs as well as their templates and captions.
PageNames PagesOf(const CGenericPropertyView& view) {
    PageNames pages;
    for (int index = 0; index < view.GetPageCount(); ++index) {
        const CGenericPropertyPage* page = view.GetPage(index);
        pages.emplace_back(page->GetTemplateName().GetStdString(), page->GetTabCaption().GetStdString());
    }
    return pages;
}

// The auxiliary pump page goes in third, between the gradient and the shared rest, so a pump has
// six tabs without it and seven with it. With it, Initial Events moves from index 2 to index 3 and
// the later pages shift likewise.
PageNames PumpPages(const char* initialConditions, bool auxiliaryPump) {
    PageNames pages = {{initialConditions, "Initial Conditions"}, {"CorvanMirel_PumpGradient", "Gradient"}};
    if (auxiliaryPump)
        pages.emplace_back("CorvanMirel_PumpGradient_AuxC", "Auxiliary Pump");
    const PageNames rest = {{"CorvanMirel_InitialEventsPage", "Initial Events"},
                            {"CorvanMirel_PumpExternalEvents", "Timed Events"},
                            {"CorvanMirel_ChartPage", "Chart Recording"},
                            {"CorvanMirel_MethodType", "Method Type"}};
    pages.insert(pages.end(), rest.begin(), rest.end());
    return pages;
}

// One row of the page table: the kind and gradient mode go in, the title and pages are expected
// out. The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
struct PageSetCase {
    const char* name;
    const char* kind;
    int mode;
    std::string title;
    PageNames pages;
};

class PageSetTest : public ::testing::TestWithParam<PageSetCase> {
protected:
    TestSession session;
    StartedModule module;
};

TEST_P(PageSetTest, TheKindAndTheGradientModeChooseThePages) {
    const PageSetCase& row = GetParam();
    // Comes before the views are made, because their constructors choose the pages; both
    // constructors, the one taking a template name and the one taking an id, must choose alike.
    SetGradientMode(row.mode);
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "by template name" : "by template id");
        const std::unique_ptr<CCorvanMirelView> view =
            byName ? std::make_unique<CCorvanMirelView>("GenericPropertyView", row.kind, nullptr, WS_CHILD)
                   : std::make_unique<CCorvanMirelView>(0u, row.kind, nullptr, WS_CHILD);
        EXPECT_EQ(view->m_strTitle, row.title);
        EXPECT_EQ(PagesOf(*view), row.pages);
        EXPECT_EQ(view->m_nPageCount, static_cast<int>(row.pages.size()));
        EXPECT_EQ(view->m_strDataTypeName, "CorvanMirelViewsData");
        EXPECT_EQ(view->m_strHelpFile, "Inlets.HLP");
    }
}

// Modes 1 and 2 share the binary initial conditions, and only mode 4 adds the auxiliary pump. The
// kind must match in its exact case: "pump" and "AutoSampler" get no pages, and like the detectors
// they keep the kind itself as the title.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PageSetTest,
    ::testing::Values(PageSetCase{"PumpIsocratic", "PUMP", 1, "Corvan Mirel",
                                  PumpPages("CorvanMirel_PumpInitialConditions_Binary", false)},
                      PageSetCase{"PumpBinary", "PUMP", 2, "Corvan Mirel",
                                  PumpPages("CorvanMirel_PumpInitialConditions_Binary", false)},
                      PageSetCase{"PumpTernary", "PUMP", 3, "Corvan Mirel",
                                  PumpPages("CorvanMirel_PumpInitialConditions_Ternary", false)},
                      PageSetCase{"PumpAuxiliaryC", "PUMP", 4, "Corvan Mirel",
                                  PumpPages("CorvanMirel_PumpInitialConditions_BinAuxC", true)},
                      PageSetCase{"Autosampler",
                                  "AUTOSAMPLER",
                                  4,
                                  "Corvan Mirel Autosampler",
                                  {{"CorvanMirel_SamplerInitialCons", "AutoSampler"},
                                   {"CorvanMirel_MixMethod", "Mix Method"}}},
                      PageSetCase{"PumpInLowerCase", "pump", 3, "pump", {}},
                      PageSetCase{"AutosamplerInMixedCase", "AutoSampler", 3, "AutoSampler", {}},
                      PageSetCase{"UvDetector", "UVDETECTOR", 3, "UVDETECTOR", {}},
                      PageSetCase{"DadDetector", "DADDETECTOR", 3, "DADDETECTOR", {}},
                      PageSetCase{"Empty", "", 3, "", {}}),
    [](const ::testing::TestParamInfo<PageSetCase>& info) { return std::string(info.param.name); });

// Holds one method document and up to two frames showing views of it. The frames are kept as
// window handles, which the destructor can test with IsWindow even when a frame is already gone.
class EditorViewTest : public ::testing::Test {
protected:
    // The view in a frame of its own, over a method document.
    HWND Show(CCorvanMirelView* view) {
        auto* frame = new CFrameWnd;
        frame->Create(nullptr, "Method", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 400));
        m_frame = frame->GetSafeHwnd();
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 340), frame,
                     AFX_IDW_PANE_FIRST);
        // The view joins the document before InitialUpdateFrame, which sends the first update to
        // the frame's views; by then the view must know which document to read.
        document->AddView(view);
        frame->SetActiveView(view);
        frame->InitialUpdateFrame(document.get(), TRUE);
        return view->GetSafeHwnd();
    }
    // A second view, in a frame of its own beside the first.
    void ShowBeside(CCorvanMirelView* view) {
        auto* frame = new CFrameWnd;
        frame->Create(nullptr, "Method", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(700, 0, 1340, 400));
        m_secondFrame = frame->GetSafeHwnd();
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 340), frame,
                     AFX_IDW_PANE_FIRST);
        document->AddView(view);
        frame->SetActiveView(view);
        frame->InitialUpdateFrame(document.get(), TRUE);
    }
    // Reads the document's data item 0, the one these tests add before use. Since the cast is to a
    // reference, data of another type throws std::bad_cast instead of giving null.
    static CorvanMirelMethod* Method(const CGenericDoc& of) {
        return dynamic_cast<CCorvanMirelViewsData&>(*of.GetData(0)).GetMethod();
    }
    // Runs before the members are destroyed, so the windows go while the document, application and
    // session still exist. HelpViewer is reset because its handler and request count are shared by
    // the tests, and one handler captures a local variable of its test.
    ~EditorViewTest() override {
        if (::IsWindow(m_secondFrame))
            CWnd::FromHandle(m_secondFrame)->DestroyWindow();
        if (::IsWindow(m_frame))
            CWnd::FromHandle(m_frame)->DestroyWindow();
        HelpViewer::Reset();
    }

    // First of the members, so it is made before the module, application and document and outlives
    // them.
    TestSession session;
    StartedModule module;
    CWinApp application{"Orvantis"};
    std::unique_ptr<CGenericDoc> document = [] {
        auto made = std::make_unique<CGenericDoc>();
        made->AddData(new CCorvanMirelViewsData);
        return made;
    }();

private:
    HWND m_frame = nullptr;
    HWND m_secondFrame = nullptr;
};

TEST_F(EditorViewTest, MadeByClassNameItHasNoPagesUntilTheHostGivesItsKind) {
    SetGradientMode(4);
    CObject* made = CRuntimeClass::CreateObject("CCorvanMirelView");
    ASSERT_NE(made, nullptr);
    std::unique_ptr<CGenericPropertyView> view(dynamic_cast<CGenericPropertyView*>(made));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPageCount(), 0);

    // The title does double duty: it carries the kind into CommonConstruct, which builds the pages
    // from it and replaces it with the title to show. In mode 4, "PUMP" gives the seven pump pages
    // and the title "Corvan Mirel".
    view->m_strTitle = "PUMP";
    view->CommonConstruct(nullptr, WS_CHILD);

    EXPECT_EQ(PagesOf(*view), PumpPages("CorvanMirel_PumpInitialConditions_BinAuxC", true));
    EXPECT_EQ(view->m_strTitle, "Corvan Mirel");
}

TEST_F(EditorViewTest, TheViewShowsItsFirstPageOverTheDocument) {
    auto* view =
        new CCorvanMirelView(CGenericPropertyView::kDefaultTemplate, "AUTOSAMPLER", nullptr, WS_CHILD);
    Show(view);
    EXPECT_EQ(view->GetCurrentPageID(), 0);
    EXPECT_NE(view->GetPage(0)->m_pDocData, nullptr);
    EXPECT_EQ(view->GetTabToolTip(0), "");
}

struct HelpCase {
    LPARAM kind;
    UINT topic;
};

TEST_F(EditorViewTest, HelpOpensTheTopicOfTheRequestKindWithTheHostsCommand) {
    const HWND window =
        Show(new CCorvanMirelView(CGenericPropertyView::kDefaultTemplate, "PUMP", nullptr, WS_CHILD));
    // Kinds 1 and 2 have topics of their own, 114 and 101; kind 3 shares topic 27 with the values
    // outside the three kinds, here 4, 0 and -1. The request kind travels in lParam and the help
    // command in wParam.
    for (const HelpCase& row : {HelpCase{1, 114}, HelpCase{2, 101}, HelpCase{3, 27}, HelpCase{4, 27},
                                HelpCase{0, 27}, HelpCase{-1, 27}}) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(::SendMessage(window, WM_WINDOWHELP.Number(), HELP_CONTEXT, row.kind), 1);
        EXPECT_EQ(HelpViewer::LastRequest(), (HelpRequest{"Inlets.HLP", HELP_CONTEXT, row.topic}));
    }
}

TEST_F(EditorViewTest, HelpPointsTheApplicationAtTheHelpFileOnlyWhileItIsShown) {
    application.SetHelpFilePath("Orvantis.HLP");
    std::string duringTheRequest;
    // The help file is swapped only for the length of the request, so the handler has to read the
    // application's path while it runs; after SendMessage returns, the old path is back.
    HelpViewer::SetHandler([&](const HelpRequest&) {
        duringTheRequest = AfxGetApp()->GetHelpFilePath().GetStdString();
        return TRUE;
    });
    const HWND window =
        Show(new CCorvanMirelView(CGenericPropertyView::kDefaultTemplate, "AUTOSAMPLER", nullptr, WS_CHILD));

    EXPECT_EQ(::SendMessage(window, WM_WINDOWHELP.Number(), HELP_CONTEXT, 2), 1);

    EXPECT_EQ(duringTheRequest, "Inlets.HLP");
    EXPECT_EQ(application.GetHelpFilePath(), "Orvantis.HLP");
}

TEST_F(EditorViewTest, TheApplicationsHelpFileComesBackWhenShowingHelpFails) {
    application.SetHelpFilePath("Orvantis.HLP");
    HelpViewer::SetHandler([](const HelpRequest&) -> BOOL { throw std::runtime_error("no help viewer"); });
    // OnHelp is called directly on a view without a window, so the exception comes straight to
    // EXPECT_THROW with no message dispatch in between.
    CCorvanMirelView view(0u, "PUMP", nullptr, WS_CHILD);

    EXPECT_THROW(view.OnHelp(HELP_CONTEXT, 1), std::runtime_error);

    EXPECT_EQ(application.GetHelpFilePath(), "Orvantis.HLP");
}

TEST_F(EditorViewTest, WithoutAHelpFileNothingIsShownAndTheRequestIsNotHandled) {
    CCorvanMirelView view(0u, "PUMP", nullptr, WS_CHILD);
    view.m_strHelpFile = "";
    EXPECT_EQ(view.OnHelp(HELP_CONTEXT, 1), 0);
    EXPECT_EQ(HelpViewer::RequestCount(), 0u);
}

TEST_F(EditorViewTest, TheUpdateViewMessageRefreshesTheView) {
    const HWND window =
        Show(new CCorvanMirelView(CGenericPropertyView::kDefaultTemplate, "PUMP", nullptr, WS_CHILD));
    EXPECT_EQ(::SendMessage(window, WM_CORVANMIREL_UPDATEVIEW, 7, 9), TRUE);
}

// What a person does on a page of an editor view.
class ShownPage {
public:
    // Making a ShownPage turns to its tab, which leaves the page shown before and has that page's
    // edits taken. When the earlier page refuses to be left, the current page stays different from
    // the index and the failure shows here.
    ShownPage(CGenericPropertyView& view, int index)
        : m_page(*view.GetPage(index)) {
        EXPECT_TRUE(ControlInput::ClickTab(view.GetTabControl().GetSafeHwnd(), index));
        EXPECT_EQ(view.GetCurrentPageID(), index);
    }
    HWND Item(UINT id) const { return DialogInput::Item(m_page, id); }
    HWND DeepItem(UINT id) const { return ScreenItem(m_page.GetSafeHwnd(), id); }
    void Type(UINT id, const std::string& text) const { ControlInput::ReplaceText(DeepItem(id), text); }
    void Click(UINT id) const { ControlInput::Click(DeepItem(id)); }
    std::string Text(UINT id) const { return DialogInput::TextOf(m_page, id); }

private:
    // A control anywhere below the page, also in a dialog the page embeds.
    static HWND ScreenItem(HWND root, UINT id) {
        // Searches depth first: each child's own id is tested before its descendants, and the
        // first match wins. An unknown window or a branch without the id gives null, and the
        // search goes on with the next sibling.
        const WindowRecord* record = CWindowSession::Current().Windows().Find(root);
        if (record == nullptr)
            return nullptr;
        for (const HWND child : record->children) {
            if (static_cast<UINT>(::GetDlgCtrlID(child)) == id)
                return child;
            if (const HWND below = ScreenItem(child, id))
                return below;
        }
        return nullptr;
    }
    CGenericPropertyPage& m_page;
};

class MethodRoundTripTest : public EditorViewTest {
protected:
    ~MethodRoundTripTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("editor-" + session.SessionName());
    // The comma operator creates the folder first and then yields the file's path. The initializer
    // reads folder, so path has to be declared after it.
    std::string path =
        (std::filesystem::create_directories(folder), (folder / "Edited.corvanmirel").string());
};

TEST_F(MethodRoundTripTest, AMethodEditedOnEveryTabIsSavedAsVersionedJsonAndReopensEqual) {
    // Mode 3 has no auxiliary pump page, so the tab indices below are 0 initial conditions, 1
    // gradient, 2 initial events, 3 timed events, 4 chart recording and 5 method type.
    SetGradientMode(3);
    auto* pump = new CCorvanMirelView(CGenericPropertyView::kDefaultTemplate, "PUMP", nullptr, WS_CHILD);
    Show(pump);
    {
        const ShownPage page(*pump, 0);
        page.Type(IDC_INITIAL_FLOW, "7.5");
        page.Type(IDC_INITIAL_COLUMN_NAME, "C18");
    }
    {
        const ShownPage page(*pump, 1);
        page.Type(IDC_TIMETABLE_TIME, "2.5");
        page.Type(IDC_TIMETABLE_B, "60");
        page.Click(IDC_TIMETABLE_ADD);
    }
    ASSERT_TRUE(ControlInput::ChooseComboItem(ShownPage(*pump, 2).Item(IDC_EVENTS_SWITCH_1), "On"));
    {
        const ShownPage page(*pump, 3);
        page.Type(IDC_EVENTS_TIME, "0.5");
        page.Click(IDC_EVENT_CHOICE_2);
        page.Click(IDC_EVENTS_ADD);
    }
    ShownPage(*pump, 4).Type(IDC_CHART_OUTPUT_2, "Pressure");
    ShownPage(*pump, 5).Click(IDC_METHOD_TYPE_EQUILIBRATE);
    // Made only to turn back to the first tab, so that the method type page is left and its click
    // is stored. The message box count of zero then shows that no page refused its values.
    ShownPage(*pump, 0);
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);

    auto* sampler =
        new CCorvanMirelView(CGenericPropertyView::kDefaultTemplate, "AUTOSAMPLER", nullptr, WS_CHILD);
    // Both views edit the same document, so the one file saved below holds the pump's and the
    // sampler's parts.
    ShowBeside(sampler);
    ShownPage(*sampler, 0).Type(IDC_SAMPLER_DRAW_HEIGHT, "17");
    // Left shown: saving the document saves it.
    ShownPage(*sampler, 1).Type(IDC_MIX_CYCLES, "4");

    ASSERT_TRUE(document->OnSaveDocument(path.c_str())) << document->GetLastError();
    const CorvanMirelMethod& edited = *Method(*document);
    EXPECT_EQ(edited.pumpInitialCons->flow, 7.5f);
    EXPECT_EQ(edited.pumpInitialCons->chartOutput2, "Pressure");
    EXPECT_EQ(edited.pumpInitialCons->switch1, ActionOn);
    EXPECT_EQ(edited.pumpGradient->numberOfEntries, 1);
    EXPECT_EQ(edited.eventTable->numberOfEntries, 1);
    EXPECT_EQ(edited.samplerInitialCons->drawHeight, 17.0f);
    EXPECT_EQ(edited.mixMethod->mixCycles, 4);

    std::ifstream file(path);
    // Braces keep this a variable definition, where parentheses could be parsed as a function
    // declaration; the empty pair is the end-of-stream iterator.
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos) << text.substr(0, 200);

    CGenericDoc reopened;
    reopened.AddData(new CCorvanMirelViewsData);
    ASSERT_TRUE(reopened.OnOpenDocument(path.c_str())) << reopened.GetLastError();
    const CorvanMirelMethod& loaded = *Method(reopened);
    // Dereferenced on both sides, so the values of the two documents' parts are compared, not
    // their addresses, which differ. The auxiliary gradient gets no edit in mode 3 and must still
    // come back equal.
    EXPECT_TRUE(*loaded.pumpInitialCons == *edited.pumpInitialCons);
    EXPECT_TRUE(*loaded.pumpGradient == *edited.pumpGradient);
    EXPECT_TRUE(*loaded.auxPumpGradient == *edited.auxPumpGradient);
    EXPECT_TRUE(*loaded.mixMethod == *edited.mixMethod);
    EXPECT_TRUE(*loaded.eventTable == *edited.eventTable);
    EXPECT_TRUE(*loaded.samplerInitialCons == *edited.samplerInitialCons);
}

TEST_F(MethodRoundTripTest, AFileOfTheFirstVersionOpensAndShowsOnTheEditors) {
    // Opened before the view is made, so the pages load the file's values on their first update.
    ASSERT_TRUE(document->OnOpenDocument(EDITOR_DATA_DIR "/method-version1.corvanmirel"))
        << document->GetLastError();
    SetGradientMode(3);
    auto* pump = new CCorvanMirelView(CGenericPropertyView::kDefaultTemplate, "PUMP", nullptr, WS_CHILD);
    Show(pump);
    EXPECT_EQ(ShownPage(*pump, 0).Text(IDC_INITIAL_COLUMN_NAME), "C18 capillary");
    EXPECT_EQ(ShownPage(*pump, 4).Text(IDC_CHART_OUTPUT_1), "Flow");
    const CorvanMirelMethod& method = *Method(*document);
    EXPECT_EQ(method.pumpInitialCons->flow, 5.0f);
    EXPECT_EQ(method.pumpGradient->numberOfEntries, 3);
    EXPECT_EQ(method.eventTable->numberOfEntries, 1);
    EXPECT_EQ(method.samplerInitialCons->drawHeight, 5.0f);
    EXPECT_EQ(method.mixMethod->mixCycles, 2);
}

} // namespace
