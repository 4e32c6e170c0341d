#pragma once
// The window the host names to the inlet kernel for its status reports. Every status message (the
// copy-data message, the instrument messages sent directly, the system-status message) goes on at once,
// unchanged, to the host's status view, and its answer comes back; an instrument record is shown to
// the listeners first. So the host sees every report without the module doing anything new, and the
// kernel's reports follow the status view when the view is replaced.

#include "apps/orvantis/relay/StatusReportListener.h"
#include "platform/window/CWnd.h"

#include <cstddef>
#include <functional>
#include <vector>

class StatusReportRelay : public CWnd {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // The window that takes the reports now (the status view), or null.
    using Target = std::function<HWND()>;

    explicit StatusReportRelay(Target target);
    ~StatusReportRelay() override;
    StatusReportRelay(const StatusReportRelay&) = delete;
    StatusReportRelay& operator=(const StatusReportRelay&) = delete;

    // The hidden window; false when it cannot be made.
    bool Open();
    // Not owned; a listener removes itself before it goes, or is told when the relay goes first.
    void AddListener(StatusReportListener* listener);
    void RemoveListener(StatusReportListener* listener);

protected:
    LRESULT OnCopyDataMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnInstrumentStatus(WPARAM wParam, LPARAM lParam);
    LRESULT OnSystemStatus(WPARAM wParam, LPARAM lParam);

private:
    void Tell(std::span<const std::uint8_t> record);
    LRESULT Forward(UINT message, WPARAM wParam, LPARAM lParam);

    Target m_target;
    std::vector<StatusReportListener*> m_listeners;
};
