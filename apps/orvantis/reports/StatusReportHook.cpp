#include "apps/orvantis/reports/StatusReportHook.h"

#include "host/inlet/InstrumentRecordLayout.h"
#include "host/inlet/StatusReportMessages.h"
#include "platform/window/CWindowSession.h"

#include <algorithm>
#include <utility>

namespace {

// The message whose chain runs past the first of these hooks now: every open hook was told of it there.
const CWPSTRUCT* toldOfAlready = nullptr;

bool MayCarryReport(UINT message) {
    if (message < MIN_REGISTERED_MESSAGE)
        return message == WM_COPYDATA;
    return StatusReportMessages::IsInstrumentStatus(message);
}

// The view sends itself the record of the copy-data report it is handling: that report was told of.
bool IsUnwrappedByTheView(HWND view) {
    const CWnd* window = CWnd::FromHandle(view);
    const Message* handling =
        window != nullptr ? CWindowSession::Current().CurrentMessageOf(window) : nullptr;
    return handling != nullptr && handling->message == WM_COPYDATA;
}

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
    m_hook = ::SetWindowsHookEx(WH_CALLWNDPROC, &StatusReportHook::BeforeWindowProc, nullptr, 0);
    if (m_hook == nullptr)
        return false;
    m_session = &CWindowSession::Current();
    OpenHooks().push_back(this);
    return true;
}

void StatusReportHook::Close() {
    std::erase(OpenHooks(), this);
    // The hook of a session that is gone went with it.
    if (m_session != nullptr && m_session == CWindowSession::CurrentIfAny())
        ::UnhookWindowsHookEx(m_hook);
    m_hook = nullptr;
    m_session = nullptr;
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
    // Every message the host sends passes here: the few that can carry a report are told apart first.
    if (code != HC_ACTION || sent == toldOfAlready || !MayCarryReport(sent->message))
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

void StatusReportHook::Sent(const CWPSTRUCT& sent) {
    if (m_session != CWindowSession::CurrentIfAny() || sent.hwnd == nullptr || sent.hwnd != m_target())
        return;
    if (sent.message == WM_COPYDATA) {
        const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(sent.lParam);
        if (copyData != nullptr && copyData->lpData != nullptr &&
            StatusReportMessages::IsInstrumentStatus(static_cast<UINT>(copyData->dwData)))
            Tell({static_cast<const std::uint8_t*>(copyData->lpData), copyData->cbData});
        return;
    }
    // Sent directly, within the process: a whole record by the protocol.
    if (sent.lParam != 0 && !IsUnwrappedByTheView(sent.hwnd))
        Tell({reinterpret_cast<const std::uint8_t*>(sent.lParam), InstrumentRecordLayout::Size});
}

void StatusReportHook::Tell(std::span<const std::uint8_t> record) {
    // A listener may leave while it is told.
    const std::vector<StatusReportListener*> listeners = m_listeners;
    for (StatusReportListener* listener : listeners)
        if (std::ranges::find(m_listeners, listener) != m_listeners.end())
            listener->InstrumentRecordArrived(record);
}
