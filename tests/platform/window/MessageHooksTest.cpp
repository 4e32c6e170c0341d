// The message hooks: the chain runs from the hook installed last, each passes the message on with
// CallNextHookEx or ends the chain, a hook taken out during a call is not called again, the message
// reaches its window whatever the hooks do, and the after-hooks see the window's answer. Posted
// messages pass no hook; a fresh session has none.

#include "platform/window/MessageHooks.h"

#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr UINT Probe = WM_USER + 1;
constexpr UINT Nested = WM_USER + 2;

// What the hooks saw, in order; a hook procedure has no context but what it is handed.
std::vector<std::string> seen;
// Copies, not pointers: the structure a hook gets through lParam is good only for the length of
// the call.
std::vector<CWPSTRUCT> sent;
std::vector<CWPRETSTRUCT> answered;
// The wParam of each call to Before, which is not zero when the current thread sent the message.
std::vector<WPARAM> sentHere;
// Read by RemovingAnother and RemovingItself, which can be handed nothing else. A test sets both
// before it sends, as SetUp does not reset them.
HHOOK toRemove = nullptr;
HHOOK self = nullptr;

// Reads lParam as the structure of a WH_CALLWNDPROC hook, so it must not be used in a
// WH_CALLWNDPROCRET hook, whose structure begins with the result. With WM_USER at 1024, Probe
// gives labels such as "c:1025".
std::string Label(const char* hook, LPARAM lParam) {
    return std::string(hook) + ":" + std::to_string(reinterpret_cast<const CWPSTRUCT*>(lParam)->message);
}

// The letter is a template argument because a hook is a plain function pointer: PassingOn<'a'> and
// PassingOn<'b'> are two functions, each with its own label. The null handle is enough for the
// chain to find the next hook.
template <char Name> LRESULT PassingOn(int code, WPARAM wParam, LPARAM lParam) {
    seen.push_back(Label(std::string(1, Name).c_str(), lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Leaves out CallNextHookEx, so hooks installed earlier are not reached; its 0 does not become the
// answer of the send.
LRESULT Ending(int, WPARAM, LPARAM lParam) {
    seen.push_back(Label("end", lParam));
    return 0;
}

// Removes the other hook before passing on, so a hook later in the chain is gone by the time its
// turn comes. On a second send the handle is already out, and the failed removal is ignored.
LRESULT RemovingAnother(int code, WPARAM wParam, LPARAM lParam) {
    seen.push_back(Label("remover", lParam));
    UnhookWindowsHookEx(toRemove);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Takes itself out while it runs and then passes on, so the chain has to go on from a hook that is
// no longer installed.
LRESULT RemovingItself(int code, WPARAM wParam, LPARAM lParam) {
    seen.push_back(Label("self", lParam));
    UnhookWindowsHookEx(self);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT Before(int code, WPARAM wParam, LPARAM lParam) {
    sent.push_back(*reinterpret_cast<const CWPSTRUCT*>(lParam));
    sentHere.push_back(wParam);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT After(int code, WPARAM wParam, LPARAM lParam) {
    answered.push_back(*reinterpret_cast<const CWPRETSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class MessageHooksTest : public ::testing::Test {
protected:
    // The vectors are at file scope and keep what the test before left in them. The window's
    // handler writes into the same list as the hooks, which shows that it runs after them, and
    // answers 42 so that a test can tell its answer from a hook's 0.
    void SetUp() override {
        seen.clear();
        sent.clear();
        answered.clear();
        sentHere.clear();
        window.OnReceive(Probe, [](WPARAM, LPARAM) {
            seen.emplace_back("window");
            return LRESULT(42);
        });
    }
    // Runs while the session member still exists. Hooks that a test already took out are tried
    // again, which just returns FALSE.
    void TearDown() override {
        for (HHOOK hook : hooks)
            UnhookWindowsHookEx(hook);
    }
    // Remembers the handle for TearDown, so a test need not remove its hooks itself.
    HHOOK Hook(int kind, HOOKPROC proc) {
        const HHOOK hook = SetWindowsHookEx(kind, proc, nullptr, 0);
        EXPECT_NE(hook, nullptr);
        hooks.push_back(hook);
        return hook;
    }

    // Declared before the window, so the session is there when the window is created and is
    // destroyed after it.
    TestSession session;
    RecordingWindow window{"HookedWindow", "hooked"};
    std::vector<HHOOK> hooks;
    const std::string probe = std::to_string(Probe);
};

TEST_F(MessageHooksTest, TheHookInstalledLastIsCalledFirstAndEachPassesTheMessageOn) {
    Hook(WH_CALLWNDPROC, PassingOn<'a'>);
    Hook(WH_CALLWNDPROC, PassingOn<'b'>);
    Hook(WH_CALLWNDPROC, PassingOn<'c'>);
    EXPECT_EQ(SendMessage(window.m_hWnd, Probe, 1, 2), 42);
    EXPECT_EQ(seen, (std::vector<std::string>{"c:" + probe, "b:" + probe, "a:" + probe, "window"}));
}

TEST_F(MessageHooksTest, AHookThatPassesNothingOnEndsTheChainButNotTheMessage) {
    Hook(WH_CALLWNDPROC, PassingOn<'a'>);
    Hook(WH_CALLWNDPROC, Ending);
    Hook(WH_CALLWNDPROC, PassingOn<'c'>);
    EXPECT_EQ(SendMessage(window.m_hWnd, Probe, 1, 2), 42);
    EXPECT_EQ(seen, (std::vector<std::string>{"c:" + probe, "end:" + probe, "window"}));
}

// Installed as a, b, self, remover, so the call order is remover, self, b, a. The remover takes
// out b, and self takes out itself but still passes on to a. The second send therefore reaches
// only the remover and a.
TEST_F(MessageHooksTest, AHookTakenOutDuringTheChainIsNotCalledAndTheRestAre) {
    Hook(WH_CALLWNDPROC, PassingOn<'a'>);
    toRemove = Hook(WH_CALLWNDPROC, PassingOn<'b'>);
    self = Hook(WH_CALLWNDPROC, RemovingItself);
    Hook(WH_CALLWNDPROC, RemovingAnother);
    SendMessage(window.m_hWnd, Probe, 0, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"remover:" + probe, "self:" + probe, "a:" + probe, "window"}));
    EXPECT_FALSE(UnhookWindowsHookEx(toRemove)) << "out already";
    EXPECT_FALSE(UnhookWindowsHookEx(self));
    seen.clear();
    SendMessage(window.m_hWnd, Probe, 0, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"remover:" + probe, "a:" + probe, "window"}));
}

// The 7 and 9 are told apart in both structures, and 42 appears only in the one handed over after
// the window has answered.
TEST_F(MessageHooksTest, TheHookBeforeSeesTheMessageAndTheHookAfterSeesTheAnswerToo) {
    Hook(WH_CALLWNDPROC, Before);
    Hook(WH_CALLWNDPROCRET, After);
    EXPECT_EQ(SendMessage(window.m_hWnd, Probe, 7, 9), 42);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].hwnd, window.m_hWnd);
    EXPECT_EQ(sent[0].message, Probe);
    EXPECT_EQ(sent[0].wParam, 7u);
    EXPECT_EQ(sent[0].lParam, 9);
    EXPECT_NE(sentHere[0], 0u) << "sent by this thread";
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].lResult, 42);
    EXPECT_EQ(answered[0].hwnd, window.m_hWnd);
    EXPECT_EQ(answered[0].message, Probe);
    EXPECT_EQ(answered[0].wParam, 7u);
    EXPECT_EQ(answered[0].lParam, 9);
}

// Nested is seen by Before, and its handler then sends Probe, which passes both chains and gives
// 42 before Nested itself has an answer of 42 + 1 = 43. So the calls before run outer then inner,
// and the calls after run inner then outer.
TEST_F(MessageHooksTest, AMessageSentWhileAnotherIsHandledRunsTheChainsOfItsOwn) {
    window.OnReceive(Nested, [this](WPARAM, LPARAM) { return SendMessage(window.m_hWnd, Probe, 0, 0) + 1; });
    Hook(WH_CALLWNDPROC, Before);
    Hook(WH_CALLWNDPROCRET, After);
    EXPECT_EQ(SendMessage(window.m_hWnd, Nested, 0, 0), 43);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].message, Nested);
    EXPECT_EQ(sent[1].message, Probe);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].message, Probe) << "the inner answer first";
    EXPECT_EQ(answered[0].lResult, 42);
    EXPECT_EQ(answered[1].message, Nested);
    EXPECT_EQ(answered[1].lResult, 43);
}

// Nested reaches the window through the queue and leaves no entry in sent; the one entry is Probe,
// sent by its handler during the dispatch.
TEST_F(MessageHooksTest, PostedMessagesPassNoHookButWhatTheirHandlersSendDoes) {
    window.OnReceive(Nested, [this](WPARAM, LPARAM) { return SendMessage(window.m_hWnd, Probe, 0, 0); });
    Hook(WH_CALLWNDPROC, Before);
    ASSERT_TRUE(PostMessage(window.m_hWnd, Nested, 0, 0));
    DispatchPending();
    EXPECT_EQ(window.Count(Nested), 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message, Probe);
}

// A thread id of another thread, a null procedure and another kind of hook are each refused with
// null. Thread 0 and the current thread's id are both accepted, and installing one procedure twice
// gives two handles, so a single send calls Before twice.
TEST_F(MessageHooksTest, OnlyMessageHooksOfThisThreadAreInstalled) {
    EXPECT_EQ(SetWindowsHookEx(WH_CALLWNDPROC, Before, nullptr, GetCurrentThreadId() + 1), nullptr);
    EXPECT_EQ(SetWindowsHookEx(WH_CALLWNDPROC, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(SetWindowsHookEx(2 /* keyboard */, Before, nullptr, 0), nullptr);
    const HHOOK mine = Hook(WH_CALLWNDPROC, Before);
    const HHOOK again = SetWindowsHookEx(WH_CALLWNDPROC, Before, nullptr, GetCurrentThreadId());
    EXPECT_NE(again, nullptr);
    EXPECT_NE(again, mine);
    hooks.push_back(again);
    SendMessage(window.m_hWnd, Probe, 0, 0);
    EXPECT_EQ(sent.size(), 2u) << "both of this thread";
    EXPECT_EQ(CallNextHookEx(mine, HC_ACTION, 0, 0), 0) << "no chain runs";
}

// The first session ends with its hook still installed, on purpose; if hooks outlived their
// session, Before would record the Probe sent in the second. The vector is cleared by hand, as
// this test does not use the fixture.
TEST(MessageHooksSessionTest, AFreshSessionHasNoHooks) {
    sent.clear();
    {
        TestSession first;
        SetWindowsHookEx(WH_CALLWNDPROC, Before, nullptr, 0);
    }
    TestSession second;
    RecordingWindow window{"HookedWindow", "hooked"};
    SendMessage(window.m_hWnd, Probe, 0, 0);
    EXPECT_TRUE(sent.empty());
}

} // namespace
