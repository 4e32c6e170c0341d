#pragma once
// The event log at work in the host's main frame: the log fed by the status reports passing the
// frame's status report hook, its pane along the bottom and the alarm banner along the top of the frame.

#include "apps/orvantis/eventlog/AlarmBanner.h"
#include "apps/orvantis/eventlog/EventLog.h"
#include "apps/orvantis/eventlog/EventLogPane.h"
#include "apps/orvantis/publisher/StatusRecordTap.h"

#include <string>

class CFrameWnd;
class StatusReportHook;

class HostEventLog {
public:
    static constexpr UINT PaneId = 0xE840;
    static constexpr UINT BannerId = 0xE841;

    explicit HostEventLog(EventLog::Clock clock = EventLog::SystemClock);
    HostEventLog(const HostEventLog&) = delete;
    HostEventLog& operator=(const HostEventLog&) = delete;

    // The pane and the banner in `frame`, the log kept in `file` (none: for this run only) and
    // listening on `reports`; false when the pane or the banner cannot be made.
    bool Open(CFrameWnd& frame, StatusReportHook& reports, const std::string& file);

    EventLog& Log() { return m_log; }
    EventLogPane& Pane() { return m_pane; }
    AlarmBanner& Banner() { return m_banner; }

private:
    EventLog m_log;
    EventLogPane m_pane;
    AlarmBanner m_banner;
    StatusRecordTap m_tap;
};
