/*
 * Follows windows from creation to destruction and checks the messages, return values and observer
 * calls on the way. Logged windows write their events into one shared journal, so the order
 * between several windows can be compared as a single list. The other tests use plain windows for
 * parent and child links, coordinates, text, style and focus. Every test runs in its own
 * TestSession with an empty journal.
 */
#include "platform/testing/TestSession.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shared by all logged windows, so tests clear it again after their setup to keep only the events
// they ask about.
std::vector<std::string> journal;

// Writes its name and each life event to the journal.
class CLogged : public CWnd {
public:
    // With failCreate set, the window refuses its own creation.
    explicit CLogged(std::string name, bool failCreate = false)
        : m_name(std::move(name))
        , m_failCreate(failCreate) {}

    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{
            &CWnd::GetThisMessageMap(),
            {On<WM_CREATE>(&CLogged::OnCreate), On<WM_DESTROY>(&CLogged::OnDestroy),
             On<WM_NCDESTROY>(&CLogged::OnNcDestroy), On<WM_SIZE>(&CLogged::OnSize),
             On<WM_SETFOCUS>(&CLogged::OnSetFocus), On<WM_KILLFOCUS>(&CLogged::OnKillFocus)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The event is noted before the answer, so a refused creation is journalled as well. Returning
    // -1 makes CreateEx fail.
    int OnCreate(LPCREATESTRUCT create) {
        journal.push_back(m_name + " create " + create->lpszName);
        return m_failCreate ? -1 : CWnd::OnCreate(create);
    }
    void OnDestroy() { journal.push_back(m_name + " destroy"); }
    void OnNcDestroy() { journal.push_back(m_name + " ncdestroy"); }
    void OnSize(UINT, int cx, int cy) {
        journal.push_back(m_name + " size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnSetFocus(CWnd*) { journal.push_back(m_name + " setfocus"); }
    void OnKillFocus(CWnd*) { journal.push_back(m_name + " killfocus"); }
    // The last event a window gets, so the object may delete itself here. Nothing may touch a
    // member after the delete, and deleteItself may be set only on an object made with new.
    void PostNcDestroy() override {
        journal.push_back(m_name + " post");
        if (deleteItself)
            delete this;
    }

    bool deleteItself = false;

private:
    std::string m_name;
    bool m_failCreate;
};

// Notes only the kind of event, not the window, so its list is clear only while one window is
// being watched.
class Observer : public WindowObserver {
public:
    void WindowCreated(HWND) override { events.push_back("created"); }
    void WindowDestroyed(HWND) override { events.push_back("destroyed"); }
    void WindowMoved(HWND) override { events.push_back("moved"); }
    void WindowShown(HWND, bool visible) override { events.push_back(visible ? "shown" : "hidden"); }
    void WindowEnabled(HWND, bool enabled) override { events.push_back(enabled ? "enabled" : "disabled"); }
    void WindowTextChanged(HWND) override { events.push_back("text"); }
    std::vector<std::string> events;
};

class WindowLife : public testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    TestSession session;
};

TEST_F(WindowLife, DestroyingTearsDownPopupsChildrenThenTheWindow) {
    auto* frame = new CLogged("frame");
    frame->deleteItself = true;
    ASSERT_TRUE(frame->CreateEx(0, nullptr, "F", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    // Child and popup are locals that do not delete themselves, so their handles can still be read
    // after the frame object is gone.
    CLogged child("child");
    ASSERT_TRUE(child.Create(nullptr, "C", 0, CRect(0, 0, 10, 10), frame, 1));
    CLogged popup("popup");
    ASSERT_TRUE(popup.CreateEx(0, nullptr, "P", WS_POPUP, CRect(0, 0, 10, 10), frame, 0));
    // Copied because the frame deletes itself during DestroyWindow, after which its members must
    // not be read.
    const HWND frameHandle = frame->m_hWnd;
    journal.clear();

    DestroyWindow(frameHandle);
    // The owned popup is finished completely before the frame hears anything. The frame then gets
    // its destroy before the child's, but its ncdestroy only after the child is gone.
    const std::vector<std::string> expected{"popup destroy", "popup ncdestroy", "popup post",
                                            "frame destroy", "child destroy",   "child ncdestroy",
                                            "child post",    "frame ncdestroy", "frame post"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(IsWindow(frameHandle));
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_EQ(popup.m_hWnd, nullptr);
}

TEST_F(WindowLife, CreationSendsCreateThenSizeAndFailsWhenCreateRefuses) {
    CLogged window("w");
    ASSERT_TRUE(window.CreateEx(0, nullptr, "title", WS_POPUP, CRect(5, 5, 45, 25), nullptr, 0));
    // The size is that of the rectangle: 45 - 5 by 25 - 5.
    EXPECT_EQ(journal, (std::vector<std::string>{"w create title", "w size 40x20"}));

    CLogged refusing("r", true);
    EXPECT_FALSE(refusing.CreateEx(0, nullptr, "no", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    EXPECT_EQ(refusing.m_hWnd, nullptr);
    CWnd unknownClass;
    EXPECT_FALSE(unknownClass.CreateEx(0, "NoSuchClass", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    CWnd orphan;
    EXPECT_FALSE(orphan.Create(nullptr, "", 0, CRect(0, 0, 1, 1), nullptr, 1)) << "a child needs a parent";
}

TEST_F(WindowLife, AWindowGoesWithTheObjectThatCreatedIt) {
    HWND handle = nullptr;
    {
        // DestroyWindow is never called here; leaving the scope is what ends the window.
        CLogged window("w");
        window.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
        handle = window.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(WindowLife, ChildrenAreFoundByIdAndKeptInCreationOrder) {
    CWnd parent, first, second;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(first.Create(nullptr, "", 0, CRect(0, 0, 10, 10), &parent, 11));
    ASSERT_TRUE(second.Create(nullptr, "", 0, CRect(0, 0, 10, 10), &parent, 12));
    EXPECT_EQ(parent.GetDlgItem(12), &second);
    EXPECT_EQ(parent.GetDlgItem(13), nullptr);
    EXPECT_EQ(second.GetDlgCtrlID(), 12);
    // GW_CHILD gives the child made first and GW_HWNDNEXT the one made after it, with null past
    // the last.
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &first);
    EXPECT_EQ(first.GetWindow(GW_HWNDNEXT), &second);
    EXPECT_EQ(second.GetWindow(GW_HWNDNEXT), nullptr);
    EXPECT_EQ(second.GetParent(), &parent);
    EXPECT_TRUE(parent.IsChild(&second));
    EXPECT_EQ(second.GetTopLevelParent(), &parent);
}

TEST_F(WindowLife, GeometryIsRelativeToTheParentsClientArea) {
    CWnd top, middle, inner;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "", WS_POPUP, CRect(100, 50, 400, 350), nullptr, 0));
    ASSERT_TRUE(middle.Create(nullptr, "", 0, CRect(10, 20, 210, 220), &top, 1));
    ASSERT_TRUE(inner.Create(nullptr, "", 0, CRect(5, 5, 55, 25), &middle, 2));
    CRect rect;
    inner.GetWindowRect(&rect);
    // The origins add up: 100 + 10 + 5 across and 50 + 20 + 5 down give 115, 75, and the size of
    // 50 by 20 gives the far corner.
    EXPECT_EQ(rect, CRect(115, 75, 165, 95));
    inner.GetClientRect(&rect);
    EXPECT_EQ(rect, CRect(0, 0, 50, 20));
    CPoint point(120, 80);
    inner.ScreenToClient(&point);
    EXPECT_EQ(point, CPoint(5, 5));
    // The point still holds 5, 5 from the call before, now read as a place in `middle`, whose
    // screen origin is 110, 70.
    middle.ClientToScreen(&point);
    EXPECT_EQ(point, CPoint(115, 75));
    // The point is in the client area of `middle`: 6, 6 falls inside `inner`, 100, 100 hits only
    // `middle` itself, and 500 is beyond its width of 200.
    EXPECT_EQ(middle.ChildWindowFromPoint(CPoint(6, 6)), &inner);
    EXPECT_EQ(middle.ChildWindowFromPoint(CPoint(100, 100)), &middle);
    EXPECT_EQ(middle.ChildWindowFromPoint(CPoint(500, 100)), nullptr);
    // This form takes a position, a width and a height, not two corners.
    inner.MoveWindow(0, 0, 30, 30);
    inner.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(110, 70, 140, 100));
}

TEST_F(WindowLife, StateChangesAnswerThePreviousStateAndTellTheObserver) {
    Observer observer;
    session.Session().Observers().Add(&observer);
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "old", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // ShowWindow answers whether the window was visible before, so the second call is true, and it
    // adds no second event.
    EXPECT_FALSE(window.ShowWindow(SW_SHOW));
    EXPECT_TRUE(window.ShowWindow(SW_SHOW));
    EXPECT_TRUE(window.IsWindowVisible());
    // EnableWindow answers whether the window was disabled before, so disabling an enabled one
    // gives false.
    EXPECT_FALSE(window.EnableWindow(FALSE));
    EXPECT_TRUE(window.EnableWindow(TRUE));
    window.SetWindowText("new");
    // The same text again is no change, which is why the list holds a single text event.
    window.SetWindowText("new");
    window.MoveWindow(1, 1, 10, 10);
    window.DestroyWindow();
    // Removed after the window is destroyed, so that event is still noted, and before the local
    // observer goes, since the session outlives it.
    session.Session().Observers().Remove(&observer);
    EXPECT_EQ(observer.events, (std::vector<std::string>{"created", "shown", "disabled", "enabled", "text",
                                                         "moved", "destroyed"}));
}

TEST_F(WindowLife, TextAndUserDataLiveWithTheWindow) {
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "Corvan Mirel Status", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CString text;
    window.GetWindowText(text);
    EXPECT_EQ(text, "Corvan Mirel Status");
    EXPECT_EQ(window.GetWindowTextLength(), 19);
    char small[5];
    // Five bytes leave room for four characters and the closing null, and the answer counts only
    // the characters.
    EXPECT_EQ(window.GetWindowText(small, sizeof small), 4);
    EXPECT_STREQ(small, "Corv");

    static const char title[] = "title text";
    SetWindowLong(window.m_hWnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(title));
    // Compares the pointer itself and not the text, so the value must come back at full pointer
    // width.
    EXPECT_EQ(reinterpret_cast<const char*>(GetWindowLong(window.m_hWnd, GWL_USERDATA)), title);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window.m_hWnd, GWL_STYLE)), window.GetStyle());
    // Adding the style bit by itself disables the window, without a call to EnableWindow.
    EXPECT_TRUE(window.ModifyStyle(0, WS_DISABLED));
    EXPECT_FALSE(window.IsWindowEnabled());
}

TEST_F(WindowLife, FocusMovesWithKillThenSet) {
    CLogged parent("parent"), a("a"), b("b");
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(a.Create(nullptr, "", 0, CRect(0, 0, 10, 10), &parent, 1));
    ASSERT_TRUE(b.Create(nullptr, "", 0, CRect(0, 0, 10, 10), &parent, 2));
    // Gives `a` the focus and then clears the journal, so only the change from `a` to `b` is
    // compared.
    a.SetFocus();
    journal.clear();
    EXPECT_EQ(b.SetFocus(), &a);
    EXPECT_EQ(CWnd::GetFocus(), &b);
    EXPECT_EQ(journal, (std::vector<std::string>{"a killfocus", "b setfocus"}));
    b.DestroyWindow();
    // The focus does not go back to `a` or to the parent when its window is destroyed.
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

} // namespace
