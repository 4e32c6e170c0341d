#pragma once
// The live trend without its window: the instrument records the relay passes on go into the recorder
// (a record that cannot be read is counted), and the pacer asks for a redraw a few times a second
// when something changed.

#include "apps/orvantis/relay/StatusReportListener.h"
#include "apps/orvantis/trend/TrendRecorder.h"
#include "apps/orvantis/trend/TrendRedrawPacer.h"

#include <functional>

class StatusReportRelay;

class LiveTrendFeed : public StatusReportListener {
public:
    LiveTrendFeed(StatusReportRelay& relay, TrendRecorder::EventPlan plan);
    ~LiveTrendFeed() override;
    LiveTrendFeed(const LiveTrendFeed&) = delete;
    LiveTrendFeed& operator=(const LiveTrendFeed&) = delete;

    // False when the pacer's window cannot be made.
    bool Open();
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

    const TrendRecorder& Recorder() const { return recorder_; }
    const TrendRedrawPacer& Pacer() const { return pacer_; }

    void InstrumentRecordArrived(std::span<const std::uint8_t> record) override;

private:
    StatusReportRelay& relay_;
    TrendRecorder recorder_;
    std::function<void()> redraw_;
    TrendRedrawPacer pacer_;
};
