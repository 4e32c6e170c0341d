#include "apps/orvantis/publisher/StatusRecordTap.h"

#include "apps/orvantis/relay/StatusReportRelay.h"

StatusRecordTap::StatusRecordTap(Sink sink)
    : sink_(std::move(sink)) {}

StatusRecordTap::~StatusRecordTap() {
    Listen(nullptr);
}

void StatusRecordTap::Listen(StatusReportRelay* relay) {
    if (relay_ == relay)
        return;
    if (relay_ != nullptr)
        relay_->RemoveListener(this);
    relay_ = relay;
    if (relay_ != nullptr)
        relay_->AddListener(this);
}

void StatusRecordTap::InstrumentRecordArrived(std::span<const std::uint8_t> record) {
    if (std::optional<InstrumentSnapshot> snapshot = InstrumentSnapshot::FromRecord(record)) {
        snapshot->ReadSharedStates();
        sink_(*snapshot);
    }
}
