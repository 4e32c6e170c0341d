#pragma once
// The host's live trend: the feed from the status reports, and the window a person opens from the
// View menu. The window is made when first shown and then kept, drawn by the pacer while it is shown.

#include "apps/orvantis/trend/TrendRecorder.h"

#include <memory>
#include <string>

class LiveTrendFeed;
class StatusReportHook;
class TrendWindow;

class LiveTrend {
public:
    LiveTrend(StatusReportHook& reports, TrendRecorder::EventPlan plan);
    ~LiveTrend();
    LiveTrend(const LiveTrend&) = delete;
    LiveTrend& operator=(const LiveTrend&) = delete;

    // False when the feed's pacer cannot start.
    bool Open();
    void Show();
    bool IsShown() const;
    // Null until first shown.
    TrendWindow* Window() const { return m_window.get(); }
    const LiveTrendFeed& Feed() const { return *m_feed; }
    const TrendRecorder& Recorder() const;

private:
    void Redraw();

    std::unique_ptr<LiveTrendFeed> m_feed;
    std::unique_ptr<TrendWindow> m_window;
};
