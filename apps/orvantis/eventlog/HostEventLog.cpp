/*
 * Joins the log to its views: snapshots from the tap are offered to the log, whose listener passes
 * new entries to the pane and standing faults to the banner.
 */
#include "apps/orvantis/eventlog/HostEventLog.h"

#include "platform/frames/CFrameWnd.h"

HostEventLog::HostEventLog(EventLog::Clock clock)
    : m_log(std::move(clock))
    , m_tap([this](const InstrumentSnapshot& snapshot) { m_log.Offer(snapshot); }) {}

bool HostEventLog::Open(CFrameWnd& frame, StatusReportHook& reports, const std::string& file) {
    if (!m_pane.Create(frame, PaneId) || !m_banner.Create(frame, BannerId))
        return false;
    m_log.SetListener({.added = [this](const EventLogEntry& entry) { m_pane.Append(entry); },
                       .standingChanged = [this] { m_banner.Show(m_log.StandingFaults()); }});
    if (!file.empty())
        m_log.Keep(file);
    m_pane.Fill(m_log.Entries());
    // Comes last, so reports find the listener set and the pane filled.
    m_tap.Listen(&reports);
    return true;
}
