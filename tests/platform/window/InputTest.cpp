/*
 * Drives simulated mouse and keyboard input through WindowInput at a small tree of windows and
 * compares what the windows received with an exact list. A dialog holds two overlapping children;
 * their handlers append lines to one shared vector, so both the receiver and the order of messages
 * are checked. The fixture empties that vector before it creates the windows, and screen points
 * are chosen so that client coordinates can be worked out from the window rectangles. The last
 * test stands apart: it checks which cursor is current after a move.
 */
#include "platform/testing/TestSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowInput.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Shared by all CTarget objects so that messages to different windows keep one common order; SetUp
// empties it, since it outlives a single test.
std::vector<std::string> events;

// Writes the mouse and key messages it gets, with client coordinates.
class CTarget : public CWnd {
public:
    // The hit test answer is fixed for the window's life; HTCLIENT makes it an ordinary mouse
    // target.
    explicit CTarget(std::string name, LRESULT hitTest = HTCLIENT)
        : m_name(std::move(name))
        , m_hitTest(hitTest) {}

    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{
            &CWnd::GetThisMessageMap(),
            {On<WM_LBUTTONDOWN>(&CTarget::OnLButtonDown), On<WM_LBUTTONUP>(&CTarget::OnLButtonUp),
             On<WM_MOUSEMOVE>(&CTarget::OnMouseMove), On<WM_SETCURSOR>(&CTarget::OnSetCursor),
             On<WM_NCHITTEST>(&CTarget::OnNcHitTest), On<WM_KEYDOWN>(&CTarget::OnKeyDown),
             On<WM_CHAR>(&CTarget::OnChar), On<WM_KEYUP>(&CTarget::OnKeyUp)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    void OnLButtonDown(UINT flags, CPoint p) { Log("down", p, flags); }
    void OnLButtonUp(UINT flags, CPoint p) { Log("up", p, flags); }
    void OnMouseMove(UINT flags, CPoint p) { Log("move", p, flags); }
    // A trailing " ?" marks a cursor message that names another window or a place outside the
    // client area, so the exact comparison in a test fails on it.
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT) {
        events.push_back(m_name + " cursor" + (window == this && hitTest == HTCLIENT ? "" : " ?"));
        return TRUE;
    }
    LRESULT OnNcHitTest(CPoint) { return m_hitTest; }
    void OnKeyDown(UINT key, UINT, UINT) { events.push_back(m_name + " keydown " + std::to_string(key)); }
    void OnChar(UINT ch, UINT, UINT) {
        events.push_back(m_name + " char " + std::string(1, static_cast<char>(ch)));
    }
    void OnKeyUp(UINT key, UINT, UINT) { events.push_back(m_name + " keyup " + std::to_string(key)); }
    // TRUE ends the key message here, before it is dispatched to the focus window. Only WM_KEYDOWN
    // is compared, so the matching key-up still goes through; a swallowKey of 0 takes nothing.
    BOOL PreTranslateMessage(MSG* message) override {
        if (swallowKey != 0 && message->message == WM_KEYDOWN && message->wParam == swallowKey) {
            events.push_back(m_name + " swallowed " + std::to_string(message->wParam));
            return TRUE;
        }
        return FALSE;
    }

    UINT swallowKey = 0;

private:
    // The suffix comes from the flags of the message itself: a button-down carries MK_LBUTTON and
    // reads "held", the button-up that follows does not.
    void Log(const char* what, CPoint p, UINT flags) {
        events.push_back(m_name + " " + what + " " + std::to_string(p.x) + "," + std::to_string(p.y) +
                         ((flags & MK_LBUTTON) != 0 ? " held" : ""));
    }

    std::string m_name;
    LRESULT m_hitTest;
};

class Input : public testing::Test {
protected:
    // The dialog covers screen 100,100 to 300,300, and the children are placed in its client
    // coordinates, so the button's corner is at screen 110,110. The dialog comes first because the
    // children need it as their parent. Messages left from creation are dispatched here, not in
    // the middle of a test.
    void SetUp() override {
        events.clear();
        ASSERT_TRUE(
            dialog.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 300), nullptr, 0));
        ASSERT_TRUE(group.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 200, 100), &dialog, 1));
        ASSERT_TRUE(button.Create(nullptr, "", WS_VISIBLE, CRect(10, 10, 60, 30), &dialog, 2));
        session.DispatchPending();
    }
    TestSession session;
    CTarget dialog{"dialog"};
    // Lies over the whole button area but answers HTTRANSPARENT, so the search for a target goes
    // on to the windows beneath it.
    CTarget group{"group", HTTRANSPARENT};
    CTarget button{"button"};
};

// Screen 115,120 less the button's corner 110,110 gives 5,10. The cursor is asked for before the
// press and again before the release.
TEST_F(Input, AClickReachesTheWindowUnderThePointInClientCoordinates) {
    WindowInput::Click(CPoint(115, 120));
    EXPECT_EQ(events, (std::vector<std::string>{"button cursor", "button down 5,10 held", "button cursor",
                                                "button up 5,10"}));
}

// The press meets a disabled button and the release a hidden one, so both cases are covered by one
// click. The dialog gets 115 - 100, 120 - 100, which is 15,20; the transparent group takes
// neither.
TEST_F(Input, DisabledAndHiddenWindowsLeaveTheClickToTheirParent) {
    button.EnableWindow(FALSE);
    WindowInput::MouseDown(CPoint(115, 120));
    button.EnableWindow(TRUE);
    button.ShowWindow(SW_HIDE);
    WindowInput::MouseUp(CPoint(115, 120));
    EXPECT_EQ(events, (std::vector<std::string>{"dialog cursor", "dialog down 15,20 held", "dialog cursor",
                                                "dialog up 15,20"}));
}

// Point 250,250 is outside the button, yet it gets the move as 140,140, counted from its corner at
// 110,110. No cursor message is sent during capture; after the release the dialog gets both, at
// 150,150.
TEST_F(Input, TheCaptureTakesEveryMouseMessage) {
    button.SetCapture();
    WindowInput::MouseMove(CPoint(250, 250));
    ReleaseCapture();
    WindowInput::MouseMove(CPoint(250, 250));
    EXPECT_EQ(events,
              (std::vector<std::string>{"button move 140,140", "dialog cursor", "dialog move 150,150"}));
}

// The dialog takes the key-down of VK_RETURN (13) although the button has the focus, and the
// button still sees the key-up. Typing "a" presses key 65, the code of the capital letter, while
// the character message carries the small one.
TEST_F(Input, KeysGoToTheFocusAfterItsParentsMayTakeThem) {
    button.SetFocus();
    dialog.swallowKey = VK_RETURN;
    WindowInput::PressKey(VK_RETURN);
    WindowInput::TypeText("a");
    EXPECT_EQ(events, (std::vector<std::string>{"dialog swallowed 13", "button keyup 13", "button keydown 65",
                                                "button char a", "button keyup 65"}));
}

// Point 5,5 is left of and above the dialog, and no window is given the focus here, so neither the
// click nor the key has a receiver.
TEST_F(Input, NothingHappensWhereThereIsNoWindow) {
    WindowInput::Click(CPoint(5, 5));
    WindowInput::PressKey('X');
    EXPECT_TRUE(events.empty());
}

// Point 20,20 is inside the child (10 to 50) and shows its class's cross. Point 80,80 is over the
// top window alone, which was created without a class name and shows the arrow.
TEST(InputCursor, AWindowShowsItsClassCursorUnlessAParentSetsOne) {
    TestSession session;
    WNDCLASS withCursor;
    withCursor.className = "Input.Crosshair";
    withCursor.cursor = LoadCursor(nullptr, IDC_CROSS);
    ASSERT_TRUE(session.Session().Classes().Register(withCursor));
    CWnd top, child;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(child.Create("Input.Crosshair", "", WS_VISIBLE, CRect(10, 10, 50, 50), &top, 1));
    WindowInput::MouseMove(CPoint(20, 20));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
    WindowInput::MouseMove(CPoint(80, 80));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(session.Session().Input().DescribeCursor(GetCursor())->id, IDC_ARROW);
}

} // namespace
