// A frame lays out its docked bars and its view, and shows command prompts from the string table.

#include "InstrumentFrame.h"
#include "platform/frames/CDialogBar.h"
#include "platform/frames/CStatusBar.h"
#include "platform/frames/CToolBar.h"
#include "platform/frames/CView.h"
#include "platform/frames/MenuInput.h"
#include "platform/gdi/DialogUnits.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace frames_test;
using ::testing::IsEmpty;

// The status bar template is 86 x 218 dialog units.
const CSize kDialogBarSize(DialogUnits::ToPixelsX(86), DialogUnits::ToPixelsY(218));

// GetWindowRect gives screen coordinates; converting them to the parent's client area lets tests
// compare positions wherever the frame stands.
CRect RectInParent(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect;
}

class FrameLayoutTest : public ::testing::Test {
protected:
    // Builds the frame's contents in the order the layout tests rely on: the toolbar is created
    // before the dialog bar, so at the top edge the dialog bar comes below it. The view is created
    // last, with the id that marks the pane filling the remaining space.
    FrameLayoutTest() {
        frame->EnableDocking(CBRS_ALIGN_ANY);
        toolBar.Create(frame);
        toolBar.LoadToolBar("TestBar");
        statusBar.Create(frame);
        dialogBar.Create(frame, "StatusBarTemplate", CBRS_TOP, AFX_IDW_DIALOGBAR);
        // The unique_ptr owns the view. If the view also deleted itself with its window, it would
        // be freed twice.
        view->m_bAutoDelete = FALSE;
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_PANE_FIRST);
        frame->SetActiveView(view.get());
    }
    // Runs before the members are destroyed, so the bars and the view still exist while their
    // windows are taken down. The frame deletes itself with its window, which is why a plain
    // pointer holds it.
    ~FrameLayoutTest() override { frame->DestroyWindow(); }

    CRect Client() const {
        CRect client;
        frame->GetClientRect(&client);
        return client;
    }
    // Asks for the horizontal, unstretched layout and uses only its height.
    int ToolBarHeight() { return toolBar.CalcFixedLayout(FALSE, TRUE).cy; }

    TestSession session;
    FrameTestResources resources;
    // Must stay below session and resources: members are built in the order declared, and Make
    // needs the menu those resources supply.
    InstrumentFrame* frame = InstrumentFrame::Make();
    CToolBar toolBar;
    CStatusBar statusBar;
    CDialogBar dialogBar;
    std::unique_ptr<CView> view = std::make_unique<CView>();
};

TEST_F(FrameLayoutTest, ADialogBarTakesItsTemplatesSize) {
    EXPECT_EQ(dialogBar.m_sizeDefault, kDialogBarSize);
    EXPECT_EQ(dialogBar.CalcFixedLayout(FALSE, TRUE), kDialogBarSize);
    EXPECT_THAT(dialogBar.GetCreationProblems(), IsEmpty());
    EXPECT_NE(dialogBar.GetDlgItem(kBarButton), nullptr);
    EXPECT_FALSE(CDialogBar().Create(frame, "NoSuchTemplate", CBRS_TOP, 1));
}

TEST_F(FrameLayoutTest, BarsAlongTheEdgesAndTheViewInWhatIsLeft) {
    // Moves the dialog bar from the top edge, where the fixture created it, to the left.
    frame->DockControlBar(&dialogBar, AFX_IDW_DOCKBAR_LEFT);
    const CRect client = Client();
    const int top = ToolBarHeight();
    const int bottom = client.bottom - CStatusBar::kHeight;
    // The toolbar and status bar take the full width first. The dialog bar gets the height between
    // them and keeps its template's width, and the view receives the rest.
    EXPECT_EQ(RectInParent(toolBar), CRect(0, 0, client.right, top));
    EXPECT_EQ(RectInParent(statusBar), CRect(0, bottom, client.right, client.bottom));
    EXPECT_EQ(RectInParent(dialogBar), CRect(0, top, kDialogBarSize.cx, bottom));
    EXPECT_EQ(RectInParent(*view), CRect(kDialogBarSize.cx, top, client.right, bottom));
    EXPECT_EQ(dialogBar.GetDockSide(), AFX_IDW_DOCKBAR_LEFT);
    EXPECT_NE(dialogBar.GetBarStyle() & CBRS_ALIGN_LEFT, 0u);
}

TEST_F(FrameLayoutTest, ADialogBarDockedAtTheTopKeepsItsHeight) {
    const CRect client = Client();
    const int top = ToolBarHeight();
    // Docked at the top it stretches to the client width and keeps the height of 218 dialog units,
    // converted to pixels.
    EXPECT_EQ(RectInParent(dialogBar), CRect(0, top, client.right, top + kDialogBarSize.cy));
}

TEST_F(FrameLayoutTest, AHiddenBarGivesItsPlaceToTheView) {
    frame->DockControlBar(&dialogBar, AFX_IDW_DOCKBAR_RIGHT);
    frame->ShowControlBar(&dialogBar, FALSE);
    const CRect client = Client();
    // The bar was docked at the right, so hiding it lets the view reach the client's right edge.
    // Showing it again takes its width back.
    EXPECT_EQ(RectInParent(*view).right, client.right);
    frame->ShowControlBar(&dialogBar, TRUE);
    EXPECT_EQ(RectInParent(*view).right, client.right - kDialogBarSize.cx);
}

TEST_F(FrameLayoutTest, TheFrameFindsItsBarsById) {
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_TOOLBAR), &toolBar);
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_DIALOGBAR), &dialogBar);
    // The view has this id, but only control bars are searched.
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_PANE_FIRST), nullptr) << "the view is no bar";
    EXPECT_EQ(dialogBar.GetDockingFrame(), frame);
}

TEST_F(FrameLayoutTest, ControlsOfADialogBarFollowTheirUpdateRules) {
    frame->barButtonEnabled = false;
    // Setting the flag alone does not touch the button; its state follows when the update rules
    // run.
    frame->UpdateCommandUI();
    EXPECT_FALSE(dialogBar.GetDlgItem(kBarButton)->IsWindowEnabled());
    frame->barButtonEnabled = true;
    frame->UpdateCommandUI();
    EXPECT_TRUE(dialogBar.GetDlgItem(kBarButton)->IsWindowEnabled());
}

TEST_F(FrameLayoutTest, PointingAtAMenuItemShowsItsPromptUntilTheMenuCloses) {
    CString statusText;
    EXPECT_EQ(frame->GetMessageText(), "Ready");
    MenuInput::PointAtMenuItem(frame->GetSafeHwnd(), kFlow);
    EXPECT_EQ(frame->GetMessageText(), "Start or stop the pump");
    statusBar.GetWindowText(statusText);
    EXPECT_EQ(statusText, "Start or stop the pump");
    // A command without a prompt empties the text, so the previous item's prompt does not linger.
    MenuInput::PointAtMenuItem(frame->GetSafeHwnd(), kOrphan);
    EXPECT_EQ(frame->GetMessageText(), "") << "no string table entry";
    // Closing the menu brings back the idle text rather than the last prompt.
    MenuInput::CloseMenu(frame->GetSafeHwnd());
    EXPECT_EQ(frame->GetMessageText(), "Ready");
}

TEST_F(FrameLayoutTest, MessageTextsByTextOrByCommand) {
    frame->SetMessageText(kLamp);
    EXPECT_EQ(frame->GetMessageText(), "Turn the lamp on or off");
    ::SendMessage(frame->GetSafeHwnd(), WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("Working"));
    // With a text in lParam the message shows that text, and the command in wParam is 0.
    EXPECT_EQ(frame->GetMessageText(), "Working");
    ::SendMessage(frame->GetSafeHwnd(), WM_SETMESSAGESTRING, kFlow, 0);
    // With lParam 0, wParam names the command whose prompt is taken from the string table.
    EXPECT_EQ(frame->GetMessageText(), "Start or stop the pump");
    // Paints the pending change now, so the display list already holds the new text when it is
    // searched.
    statusBar.UpdateWindow();
    EXPECT_NE(statusBar.GetDisplayList().FindText("Start or stop the pump"), nullptr);
}

TEST_F(FrameLayoutTest, ObserversAreToldOfTheMenuBarTheStatusTextTheActiveViewAndToolbarButtons) {
    // Keeps each reported change as a pair of window and aspect, so the test can tell the frame's
    // changes from the toolbar's.
    struct AspectRecorder : WindowObserver {
        void WindowStateChanged(HWND window, int aspect) override { changes.emplace_back(window, aspect); }
        std::vector<std::pair<HWND, int>> changes;
    } recorder;
    session.Session().Observers().Add(&recorder);
    const HWND window = frame->GetSafeHwnd();
    frame->SetMessageText("Busy");
    // The fixture made the view active, so passing null is a real change.
    frame->SetActiveView(nullptr);
    frame->DrawMenuBar();
    toolBar.SetButtonState(0, TBSTATE_CHECKED | TBSTATE_ENABLED);
    // The recorder is a local object, so it must be removed before the test returns and it goes
    // out of scope.
    session.Session().Observers().Remove(&recorder);
    // Only these four reports are required, in no particular order; further ones may come with
    // them.
    EXPECT_THAT(recorder.changes,
                ::testing::IsSupersetOf(
                    {std::pair(window, static_cast<int>(FrameAspect::MessageText)),
                     std::pair(window, static_cast<int>(FrameAspect::ActiveView)),
                     std::pair(window, static_cast<int>(FrameAspect::MenuBar)),
                     std::pair(toolBar.GetSafeHwnd(), static_cast<int>(FrameAspect::ToolBarButtons))}));
}

} // namespace
