#include "apps/orvantis/trend/LiveTrendFeed.h"

#include "apps/orvantis/relay/StatusReportRelay.h"
#include "apps/orvantis/trend/TrendRecordReader.h"

LiveTrendFeed::LiveTrendFeed(StatusReportRelay& relay, TrendRecorder::EventPlan plan)
    : relay_(relay)
    , recorder_(std::move(plan))
    , pacer_(recorder_, [this] {
        if (redraw_)
            redraw_();
    }) {
    relay_.AddListener(this);
}

LiveTrendFeed::~LiveTrendFeed() {
    relay_.RemoveListener(this);
}

bool LiveTrendFeed::Open() {
    return pacer_.Open();
}

void LiveTrendFeed::InstrumentRecordArrived(std::span<const std::uint8_t> record) {
    if (const std::optional<TrendSample> sample = TrendRecordReader::Read(record))
        recorder_.Add(*sample);
    else
        recorder_.Refuse();
}
