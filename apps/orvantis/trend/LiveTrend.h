#pragma once
// The host's live trend: the feed from the status reports, and the window a person opens from the
// View menu. The window is made when first shown and then kept, drawn by the pacer while it is shown.

#include "apps/orvantis/trend/TrendRecorder.h"

#include <memory>
#include <string>

class LiveTrendFeed;
class StatusReportRelay;
class TrendWindow;

class LiveTrend {
public:
    LiveTrend(StatusReportRelay& relay, TrendRecorder::EventPlan plan);
    ~LiveTrend();
    LiveTrend(const LiveTrend&) = delete;
    LiveTrend& operator=(const LiveTrend&) = delete;

    // False when the feed's pacer cannot start.
    bool Open();
    void Show();
    bool IsShown() const;
    // Null until first shown.
    TrendWindow* Window() const { return window_.get(); }
    const LiveTrendFeed& Feed() const { return *feed_; }
    const TrendRecorder& Recorder() const;

private:
    void Redraw();

    std::unique_ptr<LiveTrendFeed> feed_;
    std::unique_ptr<TrendWindow> window_;
};
