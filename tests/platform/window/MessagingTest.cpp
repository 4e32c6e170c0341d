/*
 * Checks how messages travel between windows: sent directly, posted to the queue, passed to
 * descendants, reflected from a parent to its control, or handed to a recording peer. Three small
 * CWnd classes give different answers to the same private message, so a number shows which object
 * handled it: the argument plus one, 1000 from the class, or 1001 when a wrapper adds to the
 * class's answer. The fixture registers a window class and creates a parent before each test.
 * Posted messages run only when the session is told to dispatch or to run its loop. The last test
 * works with two sessions of its own to check classes that outlive one.
 */
#include "platform/gdi/CBrush.h"
#include "platform/gdi/SystemColours.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowClasses.h"
#include "tests/support/WindowClassName.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr UINT WM_PING = WM_USER + 10;
constexpr UINT IDC_CHILD = 500;
// The notification code, which travels in the high word of WM_COMMAND's wParam, with the control's
// id in the low word.
constexpr UINT CODE_TOUCHED = 3;

// Counts what reaches it; answers WM_PING with its argument plus one.
class CCounter : public CWnd {
public:
    // Built on first use and shared by all objects of the class. CWnd's table is named as the
    // base, for the messages not listed here.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(), {OnMessage(WM_PING, &CCounter::OnPing)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The answer depends on the argument, so a test can tell a real answer from a default 0: 41
    // gives 42.
    LRESULT OnPing(WPARAM wParam, LPARAM) {
        ++pings;
        return static_cast<LRESULT>(wParam) + 1;
    }
    int pings = 0;
};

// A window class whose behaviour object answers WM_PING with 1000 and keeps its own text.
class CClassBehaviour : public CWnd {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {OnMessage(WM_PING, &CClassBehaviour::OnPing)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }
    LRESULT OnPing(WPARAM, LPARAM) { return 1000; }
};

// A wrapper that adds to the class's answer, then lets the class answer.
class CWrapper : public CWnd {
public:
    // The last two entries handle messages addressed to the parent about this control, which are
    // offered back to the control itself.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {OnMessage(WM_PING, &CWrapper::OnPing),
                                         OnCtlColorReflect(&CWrapper::CtlColor),
                                         OnControlReflect(CODE_TOUCHED, &CWrapper::OnTouched)}};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // Default hands the current message to the handler beneath the wrapper, so over
    // CClassBehaviour the answer is 1000 + 1 = 1001.
    LRESULT OnPing(WPARAM, LPARAM) { return Default() + 1; }
    // The colour is set in the caller's device context and the brush handle becomes the answer to
    // the message. The brush is a member because the handle is used after this call has returned.
    HBRUSH CtlColor(CDC* dc, UINT kind) {
        lastKind = kind;
        dc->SetTextColor(RGB(1, 2, 3));
        return brush;
    }
    void OnTouched() { ++touched; }

    CBrush brush{RGB(10, 20, 30)};
    // Starts at a value that differs from CTLCOLOR_STATIC, so a handler that was not called is
    // noticed.
    UINT lastKind = 99;
    int touched = 0;
};

class Messaging : public testing::Test {
protected:
    // The class has to be registered before MakeBehavedChild can create a window of it.
    void SetUp() override {
        WNDCLASS behaviour;
        behaviour.className = "Behaved";
        behaviour.createObject = [] { return new CClassBehaviour; };
        ASSERT_TRUE(session.Session().Classes().Register(behaviour));
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
    }

    // The name is in small letters while "Behaved" was registered, so each use also checks that
    // case is ignored. For a child window the menu argument carries its id, hence the cast of
    // IDC_CHILD to a handle.
    HWND MakeBehavedChild() {
        return CreateWindowEx(0, "behaved", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, parent.m_hWnd,
                              reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(IDC_CHILD)));
    }

    TestSession session;
    CCounter parent;
};

// The handle is kept from a window whose object has left its scope. Pending messages are
// dispatched before the windows are counted, so that leftovers of the destruction can't upset the
// counts below. A send gives 0 and a post gives FALSE for all three handles, and the queue stays
// empty.
TEST_F(Messaging, SendingToANullUnknownOrDestroyedWindowDoesNothing) {
    HWND destroyed = nullptr;
    {
        CCounter gone;
        ASSERT_TRUE(gone.CreateEx(0, nullptr, "gone", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
        destroyed = gone.m_hWnd;
    }
    session.DispatchPending();
    const std::size_t windows = session.Session().Windows().Count();
    for (HWND target : {HWND(nullptr), HandleFromValue(0x7777), destroyed}) {
        EXPECT_EQ(SendMessage(target, WM_PING, 5, 0), 0);
        EXPECT_EQ(SendMessage(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), 0);
        EXPECT_FALSE(PostMessage(target, WM_PING, 5, 0));
        EXPECT_FALSE(IsWindow(target));
    }
    EXPECT_EQ(session.DispatchPending(), 0);
    EXPECT_EQ(session.Session().Windows().Count(), windows);
    EXPECT_EQ(parent.pings, 0);
}

// The returned value tells whether the window answered, and the answer itself goes through the
// pointer, which may be null. For a missing window the 99 stays as it was, so a caller must look
// at the returned value first.
TEST_F(Messaging, ASendWithALimitGivesTheAnswerOrZeroForAWindowThatIsGone) {
    DWORD_PTR answer = 99;
    EXPECT_NE(SendMessageTimeout(parent.m_hWnd, WM_PING, 41, 0, SMTO_ABORTIFHUNG, 300, &answer), 0);
    EXPECT_EQ(answer, 42u);
    EXPECT_NE(SendMessageTimeout(parent.m_hWnd, WM_PING, 1, 0, SMTO_NORMAL, 300, nullptr), 0);
    EXPECT_EQ(parent.pings, 2);
    for (HWND target : {HWND(nullptr), HandleFromValue(0x7777)}) {
        answer = 99;
        EXPECT_EQ(SendMessageTimeout(target, WM_PING, 5, 0, SMTO_BLOCK, 300, &answer), 0);
        EXPECT_EQ(answer, 99u) << "nothing answered, nothing written";
    }
}

TEST_F(Messaging, PostedMessagesWaitForTheLoopAndKeepTheirOrder) {
    EXPECT_TRUE(parent.PostMessage(WM_PING, 1));
    EXPECT_TRUE(parent.PostMessage(WM_PING, 2));
    EXPECT_EQ(parent.pings, 0);
    session.DispatchPending();
    EXPECT_EQ(parent.pings, 2);
}

// The object outlives its window, so its counter can still be read after the dispatch.
TEST_F(Messaging, AMessagePostedToAWindowDestroyedBeforeDispatchIsDropped) {
    CCounter shortLived;
    ASSERT_TRUE(shortLived.CreateEx(0, nullptr, "short", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    EXPECT_TRUE(shortLived.PostMessage(WM_PING));
    shortLived.DestroyWindow();
    session.DispatchPending();
    EXPECT_EQ(shortLived.pings, 0);
}

// The class alone gives 1000, with the wrapper on top 1001, and after unsubclassing 1000 again.
// The window itself survives the removal. The text is set through the wrapper and read through
// FromHandle, which gives the same object by then.
TEST_F(Messaging, ASubclassingWrapperComesFirstAndDefaultReachesTheClass) {
    const HWND child = MakeBehavedChild();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(SendMessage(child, WM_PING), 1000);

    CWrapper wrapper;
    ASSERT_TRUE(wrapper.SubclassDlgItem(IDC_CHILD, &parent));
    EXPECT_EQ(CWnd::FromHandle(child), &wrapper);
    EXPECT_EQ(SendMessage(child, WM_PING), 1001);
    wrapper.SetWindowText("kept by the window");
    CString text;
    CWnd::FromHandle(child)->GetWindowText(text);
    EXPECT_EQ(text, "kept by the window");

    EXPECT_EQ(wrapper.UnsubclassWindow(), child);
    EXPECT_EQ(SendMessage(child, WM_PING), 1000);
    EXPECT_TRUE(IsWindow(child));
}

// The request goes to the parent with the control's handle in lParam, and the wrapper supplies the
// brush and text colour. Once the wrapper is off, nobody handles the reflected request and the
// answer falls back to the system brush for COLOR_BTNFACE.
TEST_F(Messaging, AControlAnswersItsParentsColourRequestItself) {
    const HWND child = MakeBehavedChild();
    CWrapper wrapper;
    ASSERT_TRUE(wrapper.SubclassWindow(child));
    CDC dc;
    const LRESULT brush = parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                             reinterpret_cast<LPARAM>(child));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), static_cast<HBRUSH>(wrapper.brush));
    EXPECT_EQ(wrapper.lastKind, CTLCOLOR_STATIC);
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));

    wrapper.UnsubclassWindow();
    const LRESULT standard = parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                reinterpret_cast<LPARAM>(child));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(standard), GetSysColorBrush(COLOR_BTNFACE));
}

// The parent is sent the command with id 500 and code 3 packed into wParam; the wrapper's entry
// for that code picks it up.
TEST_F(Messaging, AControlNotificationIsOfferedBackToTheControlFirst) {
    const HWND child = MakeBehavedChild();
    CWrapper wrapper;
    ASSERT_TRUE(wrapper.SubclassWindow(child));
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHILD, CODE_TOUCHED), reinterpret_cast<LPARAM>(child));
    EXPECT_EQ(wrapper.touched, 1);
}

// The lookup ignores case in the class name, accepts a title alone, and fails when the class fits
// but the title does not.
TEST_F(Messaging, CopyDataReachesThePeerWhichKeepsACopyOfTheBlock) {
    RecordingWindow peer("InletKernelWindowClass", "Inlet Kernel");
    peer.Answer(WM_COPYDATA, TRUE);
    const HWND found = FindWindow("inletkernelwindowclass", nullptr);
    ASSERT_EQ(found, peer.m_hWnd);
    EXPECT_EQ(FindWindow(nullptr, "Inlet Kernel"), peer.m_hWnd);
    EXPECT_EQ(FindWindow("InletKernelWindowClass", "Other"), nullptr);

    std::vector<BYTE> block(3200);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<BYTE>(i * 7);
    COPYDATASTRUCT data{0xC123, static_cast<DWORD>(block.size()), block.data()};
    EXPECT_EQ(SendMessage(found, WM_COPYDATA, reinterpret_cast<WPARAM>(parent.m_hWnd),
                          reinterpret_cast<LPARAM>(&data)),
              TRUE);
    // The sender's block is wiped before the check, so the bytes below can only come from a copy.
    // Byte 3199 is 3199 * 7 = 22393, which leaves 121 when cut to a byte.
    std::fill(block.begin(), block.end(), BYTE{0});

    const RecordingWindow::Received* received = peer.Last(WM_COPYDATA);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->wParam, reinterpret_cast<WPARAM>(parent.m_hWnd));
    EXPECT_EQ(received->copyDataTag, 0xC123u);
    ASSERT_EQ(received->copyData.size(), 3200u);
    EXPECT_EQ(received->copyData[1], 7);
    EXPECT_EQ(received->copyData[3199], static_cast<BYTE>(3199 * 7));
}

TEST_F(Messaging, APeerAnswersEachMessageAsScripted) {
    RecordingWindow peer("PeerClass", "Peer");
    peer.Answer(WM_PING, 42);
    ATOM seen = 0;
    std::string name;
    // The handler reads the atom's name while the send is still running. The caller deletes the
    // atom as soon as the send returns, so a later look-up would come too late.
    peer.OnReceive(WM_PING + 1, [&](WPARAM, LPARAM lParam) -> LRESULT {
        seen = static_cast<ATOM>(lParam);
        char buffer[300] = {};
        GlobalGetAtomName(seen, buffer, sizeof buffer);
        name = buffer;
        return 1;
    });
    const ATOM path = GlobalAddAtom("C:\\Methods\\gradient.met");
    EXPECT_EQ(SendMessage(peer.m_hWnd, WM_PING, 1, 2), 42);
    EXPECT_EQ(SendMessage(peer.m_hWnd, WM_PING + 1, 0, path), 1);
    // A result of 0 means that the deletion succeeded.
    EXPECT_EQ(GlobalDeleteAtom(path), 0);
    EXPECT_EQ(name, "C:\\Methods\\gradient.met");
    EXPECT_EQ(peer.Count(WM_PING), 1);
    EXPECT_EQ(peer.Last(WM_PING)->lParam, 2);
}

// The first call goes down to the grandchild. With FALSE as the last argument the second stops at
// direct children, so the grandchild's count stays at 1.
TEST_F(Messaging, MessagesReachEveryDescendant) {
    CCounter child;
    CCounter grandchild;
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 1));
    ASSERT_TRUE(grandchild.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 5, 5), &child, 2));
    parent.SendMessageToDescendants(WM_PING);
    EXPECT_EQ(child.pings, 1);
    EXPECT_EQ(grandchild.pings, 1);
    parent.SendMessageToDescendants(WM_PING, 0, 0, FALSE);
    EXPECT_EQ(grandchild.pings, 1);
}

// The quit request overtakes the ping that was posted before it, so the first loop gives 3 and
// leaves the ping in the queue. The second loop handles it and then ends with 0, as nothing more
// can arrive.
TEST_F(Messaging, TheLoopRunsUntilAQuitAndGivesItsCode) {
    parent.PostMessage(WM_PING);
    PostQuitMessage(3);
    EXPECT_EQ(session.Session().RunMessageLoop(), 3);
    EXPECT_EQ(parent.pings, 0) << "nothing after the quit request runs";
    EXPECT_EQ(session.Session().RunMessageLoop(), 0) << "a virtual clock never moves, so the loop ends";
    EXPECT_EQ(parent.pings, 1);
}

// The class is registered while the first session lives and is used in the second. Registering the
// name again is refused. The window is created with small letters, yet its class name reads as it
// was registered.
TEST(SystemClasses, AreKnownToEverySession) {
    WNDCLASS shared;
    shared.className = "Messaging.SharedClass";
    shared.createObject = [] { return new CClassBehaviour; };
    {
        TestSession first;
        ASSERT_TRUE(WindowClasses::RegisterSystem(shared));
        EXPECT_FALSE(WindowClasses::RegisterSystem(shared));
    }
    TestSession second;
    const HWND window =
        CreateWindowEx(0, "messaging.sharedclass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SendMessage(window, WM_PING), 1000);
    EXPECT_EQ(WindowClassName(window), "Messaging.SharedClass");
}

} // namespace
