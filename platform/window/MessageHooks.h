#pragma once
// Message hooks, as the classic window system has them: a procedure in the window thread's chain
// sees each message sent to a window of the thread before its window procedure (WH_CALLWNDPROC), or
// after it with its result (WH_CALLWNDPROCRET). The hook installed last is called first and passes the
// message on with CallNextHookEx; it may look, not change. Posted messages, taken from the queue, pass
// no hook of these two kinds; messages sent by another process of the session do, with wParam 0.
//
// Each session holds its own chains (the session is its thread's), so a fresh session has none.

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct HHOOK__;
using HHOOK = HHOOK__*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

inline constexpr int WH_CALLWNDPROC = 4;
inline constexpr int WH_CALLWNDPROCRET = 12;
// The code a hook is called with: it may look at the message.
inline constexpr int HC_ACTION = 0;

// lParam of a WH_CALLWNDPROC hook; its wParam is nonzero when the current thread sent the message.
struct CWPSTRUCT {
    LPARAM lParam = 0;
    WPARAM wParam = 0;
    UINT message = 0;
    HWND hwnd = nullptr;
};

// lParam of a WH_CALLWNDPROCRET hook; its wParam is nonzero when the current process sent the message.
struct CWPRETSTRUCT {
    LRESULT lResult = 0;
    LPARAM lParam = 0;
    WPARAM wParam = 0;
    UINT message = 0;
    HWND hwnd = nullptr;
};

// Installs `proc` at the head of the chain of `idHook` for the window thread `threadId` (0: this one);
// null for another kind of hook, no procedure or another thread. The module is not used.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
// Takes the hook out of its chain, at once even while the chain runs; FALSE when it is not installed.
BOOL UnhookWindowsHookEx(HHOOK hook);
// Calls the next hook of the chain running now (the hook handle is not needed to find it); 0 at the
// end of the chain, or outside any.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// The window thread of this process (one a process), as GetWindowThreadProcessId names it.
DWORD GetCurrentThreadId();

class MessageHooks {
public:
    // Where the next message sent comes from, for as long as the scope lasts or until it is sent.
    enum class Origin { ThisThread, AnotherProcess, Queue };
    class NextSendFrom {
    public:
        NextSendFrom(MessageHooks& hooks, Origin origin)
            : m_hooks(hooks) {
            m_hooks.m_nextOrigin = origin;
        }
        ~NextSendFrom() { m_hooks.m_nextOrigin = Origin::ThisThread; }
        NextSendFrom(const NextSendFrom&) = delete;
        NextSendFrom& operator=(const NextSendFrom&) = delete;

    private:
        MessageHooks& m_hooks;
    };

    HHOOK Install(int idHook, HOOKPROC proc);
    BOOL Remove(HHOOK hook);
    LRESULT CallNext(int code, WPARAM wParam, LPARAM lParam);

    // No hook installed: a send goes straight to the window procedure.
    bool IsEmpty() const { return m_installed[0] + m_installed[1] == 0; }
    // The message through the WH_CALLWNDPROC chain, the window's procedure (if the window is still
    // there) and the WH_CALLWNDPROCRET chain; the procedure's result.
    LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Hook {
        int idHook;
        HOOKPROC proc;
        std::uintptr_t handle;
        bool removed = false;
    };
    // A chain being run: the place of the hook called last, and the run it interrupted.
    struct Run {
        int idHook;
        std::size_t at;
        Run* outer;
    };

    // The place of a kind in m_installed.
    static std::size_t KindIndex(int idHook) { return idHook == WH_CALLWNDPROC ? 0 : 1; }
    // Runs the chain of `idHook` when it has a hook.
    void RunChain(int idHook, WPARAM wParam, LPARAM lParam);
    // Calls the next hook of the run's kind that is still installed, from the place before `below`
    // on towards the oldest; 0 when there is none.
    LRESULT CallBelow(Run& run, std::size_t below, int code, WPARAM wParam, LPARAM lParam);
    // Hooks taken out while a chain ran leave once no chain runs.
    void EraseRemoved();

    // Oldest first: the chain runs from the back. A hook installed while a chain runs goes behind the
    // places the run still has to visit, and places stay valid until no chain runs.
    std::vector<Hook> m_chain;
    // Hooks installed of each kind: WH_CALLWNDPROC, WH_CALLWNDPROCRET.
    std::size_t m_installed[2] = {0, 0};
    std::uintptr_t m_lastHandle = 0;
    Run* m_running = nullptr;
    bool m_removedWhileRunning = false;
    Origin m_nextOrigin = Origin::ThisThread;
};
