#pragma once
// The publisher's ear on the host's status reports: a listener on the relay the kernel reports to,
// which hands a snapshot of each instrument record, with the shared error and not-ready states, to
// its sink. The status view behind the relay gets and answers every report as it would without it.

#include "apps/orvantis/publisher/InstrumentSnapshot.h"
#include "apps/orvantis/relay/StatusReportListener.h"

#include <functional>

class StatusReportRelay;

class StatusRecordTap : public StatusReportListener {
public:
    using Sink = std::function<void(const InstrumentSnapshot&)>;

    explicit StatusRecordTap(Sink sink);
    ~StatusRecordTap() override;
    StatusRecordTap(const StatusRecordTap&) = delete;
    StatusRecordTap& operator=(const StatusRecordTap&) = delete;

    // Listens on `relay` instead of the relay listened on before (null: none).
    void Listen(StatusReportRelay* relay);

    void InstrumentRecordArrived(std::span<const std::uint8_t> record) override;
    void RelayGone() override { m_relay = nullptr; }

private:
    Sink m_sink;
    StatusReportRelay* m_relay = nullptr;
};
