#include "platform/window/MessageHooks.h"

#include "platform/window/CWindowSession.h"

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
    m_chain.push_front({idHook, proc, ++m_lastHandle});
    ++m_installed;
    return reinterpret_cast<HHOOK>(m_lastHandle);
}

BOOL MessageHooks::Remove(HHOOK hook) {
    const auto handle = reinterpret_cast<std::uintptr_t>(hook);
    for (auto it = m_chain.begin(); it != m_chain.end(); ++it) {
        if (it->handle != handle || it->removed)
            continue;
        --m_installed;
        // A running chain may stand on it: it leaves when no chain runs.
        if (m_running != nullptr)
            it->removed = true;
        else
            m_chain.erase(it);
        return TRUE;
    }
    return FALSE;
}

LRESULT MessageHooks::CallNext(int code, WPARAM wParam, LPARAM lParam) {
    if (m_running == nullptr)
        return 0;
    return CallFrom(*m_running, std::next(m_running->at), code, wParam, lParam);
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

LRESULT MessageHooks::RunChain(int idHook, WPARAM wParam, LPARAM lParam) {
    Run run{idHook, m_chain.end(), m_running};
    m_running = &run;
    const LRESULT result = CallFrom(run, m_chain.begin(), HC_ACTION, wParam, lParam);
    m_running = run.outer;
    if (m_running == nullptr)
        EraseRemoved();
    return result;
}

LRESULT MessageHooks::CallFrom(Run& run, Chain::iterator from, int code, WPARAM wParam, LPARAM lParam) {
    for (auto it = from; it != m_chain.end(); ++it) {
        if (it->removed || it->idHook != run.idHook)
            continue;
        run.at = it;
        return it->proc(code, wParam, lParam);
    }
    return 0;
}

void MessageHooks::EraseRemoved() {
    m_chain.remove_if([](const Hook& hook) { return hook.removed; });
}
