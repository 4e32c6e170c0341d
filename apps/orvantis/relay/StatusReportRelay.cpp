/*
 * A hidden window that passes status messages on to the target window and returns its answer. The
 * handlers for instrument messages first show the record to the listeners through Tell, and all of
 * them end in Forward. Open must be called before the window can receive anything.
 */
#include "apps/orvantis/relay/StatusReportRelay.h"

#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InstrumentRecordLayout.h"
#include "host/inlet/StatusReportMessages.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <utility>

const MessageTable& StatusReportRelay::GetThisMessageMap() {
    // Built once, with the message numbers as they are at the first call, which is why Open
    // registers the instrument messages before it creates the window.
    static const MessageTable table{
        &CWnd::GetThisMessageMap(),
        {
            OnMessage(WM_COPYDATA, &StatusReportRelay::OnCopyDataMessage),
            OnRegistered(WM_CORVANMIREL_EXTRASTATUS.Number(), &StatusReportRelay::OnInstrumentStatus),
            OnRegistered(WM_CORVANMIREL_EXTRASTATUS_DIRECT.Number(), &StatusReportRelay::OnInstrumentStatus),
            OnRegistered(WM_INLETKERNEL_SYSTEMSTATUS.Number(), &StatusReportRelay::OnSystemStatus),
        }};
    return table;
}

StatusReportRelay::StatusReportRelay(Target target)
    : m_target(std::move(target)) {}

StatusReportRelay::~StatusReportRelay() {
    // The list is emptied first, so a listener that calls RemoveListener from RelayGone does not
    // disturb this loop.
    const std::vector<StatusReportListener*> listeners = std::exchange(m_listeners, {});
    for (StatusReportListener* listener : listeners)
        listener->RelayGone();
}

bool StatusReportRelay::Open() {
    WM_CORVANMIREL_EXTRASTATUS.Register();
    WM_CORVANMIREL_EXTRASTATUS_DIRECT.Register();
    return CreateEx(0, nullptr, "Orvantis status reports", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0) != FALSE;
}

void StatusReportRelay::AddListener(StatusReportListener* listener) {
    if (std::ranges::find(m_listeners, listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void StatusReportRelay::RemoveListener(StatusReportListener* listener) {
    std::erase(m_listeners, listener);
}

void StatusReportRelay::Tell(std::span<const std::uint8_t> record) {
    // A listener may leave while it is told.
    const std::vector<StatusReportListener*> listeners = m_listeners;
    // If A removes B while being told, B is still in the copy but no longer in m_listeners, and is
    // skipped. A listener added meanwhile gets the next record.
    for (StatusReportListener* listener : listeners)
        if (std::ranges::find(m_listeners, listener) != m_listeners.end())
            listener->InstrumentRecordArrived(record);
}

LRESULT StatusReportRelay::Forward(UINT message, WPARAM wParam, LPARAM lParam) {
    // Asked anew for each message, so a replaced view is followed; without a target the answer is
    // 0.
    const HWND target = m_target ? m_target() : nullptr;
    return target != nullptr ? ::SendMessage(target, message, wParam, lParam) : 0;
}

LRESULT StatusReportRelay::OnCopyDataMessage(WPARAM wParam, LPARAM lParam) {
    const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    // The span is as long as cbData says, so a listener must be ready for a short record. Other
    // copy-data messages are forwarded without being shown.
    if (copyData != nullptr && copyData->lpData != nullptr &&
        StatusReportMessages::IsInstrumentStatus(static_cast<UINT>(copyData->dwData)))
        Tell({static_cast<const std::uint8_t*>(copyData->lpData), copyData->cbData});
    return Forward(WM_COPYDATA, wParam, lParam);
}

LRESULT StatusReportRelay::OnInstrumentStatus(WPARAM wParam, LPARAM lParam) {
    // Sent directly, within the process: a whole record by the protocol.
    if (lParam != 0)
        Tell({reinterpret_cast<const std::uint8_t*>(lParam), InstrumentRecordLayout::Size});
    // One handler serves two registered messages, so the number to forward comes from the message
    // being handled.
    return Forward(GetCurrentMessage()->message, wParam, lParam);
}

// Carries no instrument record, so the listeners are not told.
LRESULT StatusReportRelay::OnSystemStatus(WPARAM wParam, LPARAM lParam) {
    return Forward(GetCurrentMessage()->message, wParam, lParam);
}
