// Commands sent to a frame are offered to the active view, its document, the frame, the extra
// command targets and the application, in that order; the first handler takes the command.

#include "FrameTestResources.h"
#include "platform/frames/CDocument.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CTestCmdUI.h"
#include "platform/frames/CView.h"
#include "platform/frames/CWinApp.h"
#include "platform/frames/CommandUIEntries.h"
#include "platform/frames/MenuInput.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Target n handles 1001 to 1000 + n, so 1003 is refused by the view (1001 only) and the document
// (up to 1002) and first taken by the frame, at depth 3.
constexpr UINT kFirstRouted = 1001;
constexpr UINT kFirstUpdate = 2001;
// An update rule that lets the targets after it run theirs too.
constexpr UINT kContinued = 2100;

using Log = std::vector<std::string>;

// A target of the route at depth `Depth` (1 view ... 5 application): it handles the routed
// commands up to kFirstRouted + Depth - 1 and has update rules for the same span from kFirstUpdate.
template <class Base, UINT Depth> class RecordingTarget : public Base {
public:
    // The table is built once per instantiation and links to the base class's table, so messages
    // without an entry here still reach the base handlers.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{
            &Base::GetThisMessageMap(),
            {
                OnCommandRange(kFirstRouted, kFirstRouted + Depth - 1, &RecordingTarget::OnRouted),
                OnUpdateCommandRange(kFirstUpdate, kFirstUpdate + Depth - 1,
                                     &RecordingTarget::OnUpdateRouted),
                OnUpdateCommand(kContinued, &RecordingTarget::OnUpdateContinued),
            }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    void Record(Log* log, std::string name) {
        // The handlers use m_log without a check, so Record has to run before the first command or
        // update reaches the target.
        m_log = log;
        m_name = std::move(name);
    }

private:
    void OnRouted(UINT id) { m_log->push_back(m_name + " " + std::to_string(id)); }
    // The name is given as the element's text, which lets a test see which rule ran without
    // reading the log.
    void OnUpdateRouted(CCmdUI* element) { element->SetText(m_name.c_str()); }
    void OnUpdateContinued(CCmdUI* element) {
        m_log->push_back(m_name + " rule");
        // Without this call the first rule found would end the route, and the log would hold one
        // entry.
        element->ContinueRouting();
    }

    Log* m_log = nullptr;
    std::string m_name;
};

using RecordingView = RecordingTarget<CView, 1>;
using RecordingDocument = RecordingTarget<CDocument, 2>;
using RecordingFrame = RecordingTarget<CFrameWnd, 3>;
using RecordingCommandTarget = RecordingTarget<CCmdTarget, 4>;
using RecordingApp = RecordingTarget<CWinApp, 5>;

// Records the text an update rule gives, without any menu.
class TextProbe : public CCmdUI {
public:
    explicit TextProbe(UINT id) { m_nID = id; }
    std::string text;

protected:
    // Only the text matters to these tests, so the other changes a rule may make are dropped.
    void ApplyEnable(BOOL) override {}
    void ApplyCheck(int) override {}
    void ApplyRadio(BOOL) override {}
    void ApplyText(LPCTSTR newText) override { text = newText; }
};

class CommandRoutingTest : public ::testing::Test {
protected:
    // Builds the route from the outside in: the frame must have its window before the view can be
    // its child, and the view receives its document through the context at creation. SetActiveView
    // and AddCommandTarget then put the view, with its document, and the extra target on the
    // route.
    CommandRoutingTest() {
        app.Record(&log, "application");
        document.Record(&log, "document");
        target.Record(&log, "target");
        frame = new RecordingFrame;
        frame->Record(&log, "frame");
        frame->Create(nullptr, "Routing", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, "TestMenu");
        view = new RecordingView;
        view->Record(&log, "view");
        CCreateContext context;
        context.m_pCurrentDoc = &document;
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST,
                     &context);
        frame->SetActiveView(view);
        frame->AddCommandTarget(&target);
    }
    // Runs before the members are destroyed, so the document, target, application and session
    // still exist while the frame and its view go down.
    ~CommandRoutingTest() override {
        if (IsWindow(frameWindow()))
            frame->DestroyWindow();
    }

    HWND frameWindow() const { return frame->GetSafeHwnd(); }
    // A zero high word in wParam marks the command as coming from a menu.
    void Send(UINT id) { ::SendMessage(frameWindow(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); }

    // Members are built in this order and destroyed in reverse: the session comes before
    // everything that needs windows, and the resources before the frame that loads "TestMenu".
    TestSession session;
    frames_test::FrameTestResources resources;
    Log log;
    RecordingApp app;
    RecordingDocument document;
    RecordingCommandTarget target;
    RecordingFrame* frame = nullptr;
    RecordingView* view = nullptr;
};

struct RouteCase {
    UINT command;
    const char* taker;
};

class RouteOrder : public CommandRoutingTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteOrder, TheFirstTargetWithAHandlerTakesTheCommandAlone) {
    const RouteCase& routeCase = GetParam();
    Send(routeCase.command);
    // ElementsAre demands exactly one entry. Command 1001 has a handler in all five targets, so it
    // would show at once if a later target ran as well.
    EXPECT_THAT(log, ElementsAre(std::string(routeCase.taker) + " " + std::to_string(routeCase.command)));
}

INSTANTIATE_TEST_SUITE_P(ViewDocumentFrameTargetApplication, RouteOrder,
                         ::testing::Values(RouteCase{1001, "view"}, RouteCase{1002, "document"},
                                           RouteCase{1003, "frame"}, RouteCase{1004, "target"},
                                           RouteCase{1005, "application"}));

TEST_F(CommandRoutingTest, MenuChoicesTakeTheSameRoute) {
    for (UINT id = 1001; id <= 1005; ++id)
        EXPECT_TRUE(MenuInput::ChooseMenuItem(frameWindow(), id)) << id;
    EXPECT_THAT(log,
                ElementsAre("view 1001", "document 1002", "frame 1003", "target 1004", "application 1005"));
}

TEST_F(CommandRoutingTest, ACommandNobodyHandlesDoesNothing) {
    // One past 1005, the last command that even the application handles.
    Send(1006);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(CommandRoutingTest, UpdateRulesTakeTheSameRoute) {
    const std::vector<std::string> expected = {"view", "document", "frame", "target", "application"};
    for (UINT depth = 0; depth < 5; ++depth) {
        // With depth 2 the id is 2003, beyond the view's and the document's rules, so the frame's
        // rule is the first to match.
        TextProbe probe(kFirstUpdate + depth);
        EXPECT_TRUE(probe.DoUpdate(frame, TRUE));
        EXPECT_EQ(probe.text, expected[depth]);
    }
}

TEST_F(CommandRoutingTest, ARuleThatContinuesRoutingLetsTheNextTargetsRunTheirs) {
    TextProbe probe(kContinued);
    probe.DoUpdate(frame, FALSE);
    EXPECT_THAT(log,
                ElementsAre("view rule", "document rule", "frame rule", "target rule", "application rule"));
}

TEST_F(CommandRoutingTest, WithoutAnActiveViewTheRouteStartsAtTheFrame) {
    // This takes the document off the route as well, since it is reached through the view: 1002
    // now goes to the frame, not the document.
    frame->SetActiveView(nullptr);
    Send(1001);
    Send(1002);
    EXPECT_THAT(log, ElementsAre("frame 1001", "frame 1002"));
    EXPECT_EQ(frame->GetActiveDocument(), nullptr);
}

TEST_F(CommandRoutingTest, ARemovedTargetIsNoLongerOffered) {
    frame->RemoveCommandTarget(&target);
    Send(1004);
    // The application also handles 1004, so the command moves on to it instead of being lost.
    EXPECT_THAT(log, ElementsAre("application 1004"));
}

TEST_F(CommandRoutingTest, TheViewJoinsItsDocumentAndLeavesTheFrameWhenDestroyed) {
    EXPECT_EQ(frame->GetActiveDocument(), &document);
    EXPECT_THAT(document.GetViews(), ElementsAre(view));
    view->DestroyWindow(); // the view deletes itself
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    EXPECT_THAT(document.GetViews(), IsEmpty());
    Send(1001);
    EXPECT_THAT(log, ElementsAre("frame 1001"));
}

TEST_F(CommandRoutingTest, TheApplicationIsTheCurrentOneWhileItLives) {
    EXPECT_EQ(AfxGetApp(), &app);
    {
        // A second application becomes the current one on construction, and its destructor gives
        // the place back to the earlier one.
        CWinApp other("Other");
        EXPECT_EQ(AfxGetApp(), &other);
    }
    EXPECT_EQ(AfxGetApp(), &app);
}

} // namespace
