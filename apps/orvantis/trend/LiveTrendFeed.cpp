/*
 * Sorts each arriving record into one of three recorder calls, while the pacer watches that
 * recorder and calls back for redraws. The feed listens from construction to destruction, so the
 * report hook must outlive it.
 */
#include "apps/orvantis/trend/LiveTrendFeed.h"

#include "apps/orvantis/reports/StatusReportHook.h"
#include "apps/orvantis/trend/TrendRecordReader.h"

LiveTrendFeed::LiveTrendFeed(StatusReportHook& reports, TrendRecorder::EventPlan plan)
    : m_reports(reports)
    , m_recorder(std::move(plan))
    , m_pacer(m_recorder, [this] {
        // Empty until SetRedraw is called; a timer tick before that draws nothing.
        if (m_redraw)
            m_redraw();
    }) {
    m_reports.AddListener(this);
}

LiveTrendFeed::~LiveTrendFeed() {
    m_reports.RemoveListener(this);
}

bool LiveTrendFeed::Open() {
    return m_pacer.Open();
}

void LiveTrendFeed::InstrumentRecordArrived(std::span<const std::uint8_t> record) {
    // Asked first, because a record that reports a lost connection may still hold readable
    // numbers, which must not enter the run as a sample.
    if (const std::optional<std::string> lost = TrendRecordReader::CommunicationError(record))
        m_recorder.LoseCommunication(*lost);
    else if (const std::optional<TrendSample> sample = TrendRecordReader::Read(record))
        m_recorder.Add(*sample);
    else
        m_recorder.Refuse();
}
