#pragma once
// The host's ear on the status reports: a message hook (WH_CALLWNDPROC) on the messages sent to the
// status view's window, which tells the listeners each instrument record there before the view
// handles it. The kernel reports to the view itself; nothing stands between them, and the view
// answers as it would alone.
//
// A record comes to the view by address (the instrument messages) or wrapped in a copy-data message;
// the view sends itself a copy-data record unwrapped, and that is the same report, told once.

#include "apps/orvantis/reports/StatusReportListener.h"
#include "platform/window/MessageHooks.h"

#include <functional>
#include <vector>

class CWindowSession;

class StatusReportHook {
public:
    // The window that takes the reports now (the status view), or null.
    using Target = std::function<HWND()>;

    explicit StatusReportHook(Target target);
    ~StatusReportHook();
    StatusReportHook(const StatusReportHook&) = delete;
    StatusReportHook& operator=(const StatusReportHook&) = delete;

    // Hooks the current session's messages; false when the window system refuses.
    bool Open();
    // Not owned; a listener removes itself before it goes, or is told when the hook goes first.
    void AddListener(StatusReportListener* listener);
    void RemoveListener(StatusReportListener* listener);

private:
    static LRESULT BeforeWindowProc(int code, WPARAM wParam, LPARAM lParam);
    // Every hook open now; the window system's hook procedures know no more than the message.
    static std::vector<StatusReportHook*>& OpenHooks();

    void Close();
    void Sent(const CWPSTRUCT& sent);
    void Tell(std::span<const std::uint8_t> record);

    Target m_target;
    CWindowSession* m_session = nullptr;
    HHOOK m_hook = nullptr;
    std::vector<StatusReportListener*> m_listeners;
};
