#include "apps/orvantis/reports/StatusReportHook.h"

#include "host/inlet/InstrumentRecordLayout.h"
#include "host/inlet/StatusReportMessages.h"
#include "platform/window/CWindowSession.h"

#include <algorithm>
#include <utility>

namespace {

// The message whose chain runs past the first of these hooks now: every open hook was told of it there.
const CWPSTRUCT* toldOfAlready = nullptr;

} // namespace

StatusReportHook::StatusReportHook(Target target)
    : m_target(std::move(target)) {}

StatusReportHook::~StatusReportHook() {
    Close();
    const std::vector<StatusReportListener*> listeners = std::exchange(m_listeners, {});
    for (StatusReportListener* listener : listeners)
        listener->HookGone();
}

bool StatusReportHook::Open() {
    Close();
    WM_CORVANMIREL_EXTRASTATUS.Register();
    WM_CORVANMIREL_EXTRASTATUS_DIRECT.Register();
    m_before = ::SetWindowsHookEx(WH_CALLWNDPROC, &StatusReportHook::BeforeWindowProc, nullptr, 0);
    m_after = ::SetWindowsHookEx(WH_CALLWNDPROCRET, &StatusReportHook::AfterWindowProc, nullptr, 0);
    if (m_before == nullptr || m_after == nullptr) {
        Close();
        return false;
    }
    m_session = &CWindowSession::Current();
    OpenHooks().push_back(this);
    return true;
}

void StatusReportHook::Close() {
    std::erase(OpenHooks(), this);
    // Hooks of a session that is gone went with it.
    if (m_session != nullptr && m_session == CWindowSession::CurrentIfAny()) {
        ::UnhookWindowsHookEx(m_before);
        ::UnhookWindowsHookEx(m_after);
    }
    m_before = m_after = nullptr;
    m_session = nullptr;
    m_unwrapping.clear();
}

void StatusReportHook::AddListener(StatusReportListener* listener) {
    if (std::ranges::find(m_listeners, listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void StatusReportHook::RemoveListener(StatusReportListener* listener) {
    std::erase(m_listeners, listener);
}

std::vector<StatusReportHook*>& StatusReportHook::OpenHooks() {
    static std::vector<StatusReportHook*> open;
    return open;
}

LRESULT StatusReportHook::BeforeWindowProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code != HC_ACTION || sent == toldOfAlready)
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    // A hook may close while it is told.
    const std::vector<StatusReportHook*> open = OpenHooks();
    for (StatusReportHook* hook : open)
        if (std::ranges::find(OpenHooks(), hook) != OpenHooks().end())
            hook->Sent(*sent);
    const CWPSTRUCT* outer = std::exchange(toldOfAlready, sent);
    const LRESULT result = ::CallNextHookEx(nullptr, code, wParam, lParam);
    toldOfAlready = outer;
    return result;
}

LRESULT StatusReportHook::AfterWindowProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto* answered = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && answered->message == WM_COPYDATA)
        for (StatusReportHook* hook : OpenHooks())
            hook->Answered(*answered);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void StatusReportHook::Sent(const CWPSTRUCT& sent) {
    if (m_session != CWindowSession::CurrentIfAny() || sent.hwnd == nullptr || sent.hwnd != m_target())
        return;
    if (sent.message == WM_COPYDATA) {
        const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(sent.lParam);
        m_unwrapping.push_back(sent.hwnd);
        if (copyData != nullptr && copyData->lpData != nullptr &&
            StatusReportMessages::IsInstrumentStatus(static_cast<UINT>(copyData->dwData)))
            Tell({static_cast<const std::uint8_t*>(copyData->lpData), copyData->cbData});
        return;
    }
    const bool unwrapped = !m_unwrapping.empty() && m_unwrapping.back() == sent.hwnd;
    // Sent directly, within the process: a whole record by the protocol.
    if (!unwrapped && sent.lParam != 0 && StatusReportMessages::IsInstrumentStatus(sent.message))
        Tell({reinterpret_cast<const std::uint8_t*>(sent.lParam), InstrumentRecordLayout::Size});
}

void StatusReportHook::Answered(const CWPRETSTRUCT& answered) {
    if (!m_unwrapping.empty() && m_unwrapping.back() == answered.hwnd)
        m_unwrapping.pop_back();
}

void StatusReportHook::Tell(std::span<const std::uint8_t> record) {
    // A listener may leave while it is told.
    const std::vector<StatusReportListener*> listeners = m_listeners;
    for (StatusReportListener* listener : listeners)
        if (std::ranges::find(m_listeners, listener) != m_listeners.end())
            listener->InstrumentRecordArrived(record);
}
