#include "platform/window/MessageHooks.h"

#include "platform/window/CWindowSession.h"

#include <algorithm>
#include <unistd.h>
#include <utility>

namespace {

bool IsMessageHookKind(int idHook) {
    return idHook == WH_CALLWNDPROC || idHook == WH_CALLWNDPROCRET;
}

LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowRecord* record = CWindowSession::RecordOf(window);
    if (record == nullptr || record->objects.empty())
        return 0;
    return record->objects.back()->WindowProc(message, wParam, lParam);
}

} // namespace

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId) {
    if (threadId != 0 && threadId != GetCurrentThreadId())
        return nullptr;
    return CWindowSession::Current().Hooks().Install(idHook, proc);
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    return CWindowSession::Current().Hooks().Remove(hook);
}

LRESULT CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam) {
    return CWindowSession::Current().Hooks().CallNext(code, wParam, lParam);
}

DWORD GetCurrentThreadId() {
    return static_cast<DWORD>(getpid());
}

HHOOK MessageHooks::Install(int idHook, HOOKPROC proc) {
    if (!IsMessageHookKind(idHook) || proc == nullptr)
        return nullptr;
    m_chain.push_back({idHook, proc, ++m_lastHandle});
    ++m_installed[KindIndex(idHook)];
    return reinterpret_cast<HHOOK>(m_lastHandle);
}

BOOL MessageHooks::Remove(HHOOK hook) {
    const auto handle = reinterpret_cast<std::uintptr_t>(hook);
    const auto found = std::ranges::find_if(m_chain, [handle](const Hook& candidate) {
        return candidate.handle == handle && !candidate.removed;
    });
    if (found == m_chain.end())
        return FALSE;
    --m_installed[KindIndex(found->idHook)];
    // A running chain may stand on it: it leaves when no chain runs.
    if (m_running != nullptr)
        found->removed = m_removedWhileRunning = true;
    else
        m_chain.erase(found);
    return TRUE;
}

LRESULT MessageHooks::CallNext(int code, WPARAM wParam, LPARAM lParam) {
    if (m_running == nullptr)
        return 0;
    return CallBelow(*m_running, m_running->at, code, wParam, lParam);
}

LRESULT MessageHooks::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Origin origin = std::exchange(m_nextOrigin, Origin::ThisThread);
    if (origin == Origin::Queue)
        return WindowProcedure(window, message, wParam, lParam);
    const WPARAM sentHere = origin == Origin::ThisThread ? 1 : 0;
    CWPSTRUCT sent{lParam, wParam, message, window};
    RunChain(WH_CALLWNDPROC, sentHere, reinterpret_cast<LPARAM>(&sent));
    const LRESULT result = WindowProcedure(window, message, wParam, lParam);
    CWPRETSTRUCT answered{result, lParam, wParam, message, window};
    RunChain(WH_CALLWNDPROCRET, sentHere, reinterpret_cast<LPARAM>(&answered));
    return result;
}

void MessageHooks::RunChain(int idHook, WPARAM wParam, LPARAM lParam) {
    if (m_installed[KindIndex(idHook)] == 0)
        return;
    Run run{idHook, m_chain.size(), m_running};
    m_running = &run;
    CallBelow(run, m_chain.size(), HC_ACTION, wParam, lParam);
    m_running = run.outer;
    if (m_running == nullptr && m_removedWhileRunning)
        EraseRemoved();
}

LRESULT MessageHooks::CallBelow(Run& run, std::size_t below, int code, WPARAM wParam, LPARAM lParam) {
    for (std::size_t at = below; at-- > 0;) {
        const Hook& hook = m_chain[at];
        if (hook.removed || hook.idHook != run.idHook)
            continue;
        // The procedure may install hooks, and the chain may move.
        const HOOKPROC proc = hook.proc;
        run.at = at;
        return proc(code, wParam, lParam);
    }
    return 0;
}

void MessageHooks::EraseRemoved() {
    std::erase_if(m_chain, [](const Hook& hook) { return hook.removed; });
    m_removedWhileRunning = false;
}
