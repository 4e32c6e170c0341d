/*
 * Sits among a relay's listeners and turns each record that is long enough into a snapshot for the
 * sink, all within the relay's call.
 */
#include "apps/orvantis/publisher/StatusRecordTap.h"

#include "apps/orvantis/relay/StatusReportRelay.h"

StatusRecordTap::StatusRecordTap(Sink sink)
    : m_sink(std::move(sink)) {}

StatusRecordTap::~StatusRecordTap() {
    // The relay holds a plain pointer to this tap, which must not outlive it. After RelayGone
    // there is nothing to leave.
    Listen(nullptr);
}

void StatusRecordTap::Listen(StatusReportRelay* relay) {
    if (m_relay == relay)
        return;
    if (m_relay != nullptr)
        m_relay->RemoveListener(this);
    m_relay = relay;
    if (m_relay != nullptr)
        m_relay->AddListener(this);
}

void StatusRecordTap::InstrumentRecordArrived(std::span<const std::uint8_t> record) {
    if (std::optional<InstrumentSnapshot> snapshot = InstrumentSnapshot::FromRecord(record)) {
        snapshot->ReadSharedStates();
        m_sink(*snapshot);
    }
}
