#pragma once
// The live trend without its window: the instrument records the status view receives go into the recorder
// (a record that cannot be read is counted), and the pacer asks for a redraw a few times a second
// when something changed.

#include "apps/orvantis/reports/StatusReportListener.h"
#include "apps/orvantis/trend/TrendRecorder.h"
#include "apps/orvantis/trend/TrendRedrawPacer.h"

#include <functional>

class StatusReportHook;

class LiveTrendFeed : public StatusReportListener {
public:
    LiveTrendFeed(StatusReportHook& reports, TrendRecorder::EventPlan plan);
    ~LiveTrendFeed() override;
    LiveTrendFeed(const LiveTrendFeed&) = delete;
    LiveTrendFeed& operator=(const LiveTrendFeed&) = delete;

    // False when the pacer's window cannot be made.
    bool Open();
    void SetRedraw(std::function<void()> redraw) { m_redraw = std::move(redraw); }

    const TrendRecorder& Recorder() const { return m_recorder; }
    const TrendRedrawPacer& Pacer() const { return m_pacer; }

    void InstrumentRecordArrived(std::span<const std::uint8_t> record) override;

private:
    StatusReportHook& m_reports;
    TrendRecorder m_recorder;
    std::function<void()> m_redraw;
    TrendRedrawPacer m_pacer;
};
