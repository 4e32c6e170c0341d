#include "apps/orvantis/trend/LiveTrendFeed.h"

#include "apps/orvantis/relay/StatusReportRelay.h"
#include "apps/orvantis/trend/TrendRecordReader.h"

LiveTrendFeed::LiveTrendFeed(StatusReportRelay& relay, TrendRecorder::EventPlan plan)
    : m_relay(relay)
    , m_recorder(std::move(plan))
    , m_pacer(m_recorder, [this] {
        if (m_redraw)
            m_redraw();
    }) {
    m_relay.AddListener(this);
}

LiveTrendFeed::~LiveTrendFeed() {
    m_relay.RemoveListener(this);
}

bool LiveTrendFeed::Open() {
    return m_pacer.Open();
}

void LiveTrendFeed::InstrumentRecordArrived(std::span<const std::uint8_t> record) {
    if (const std::optional<std::string> lost = TrendRecordReader::CommunicationError(record))
        m_recorder.LoseCommunication(*lost);
    else if (const std::optional<TrendSample> sample = TrendRecordReader::Read(record))
        m_recorder.Add(*sample);
    else
        m_recorder.Refuse();
}
