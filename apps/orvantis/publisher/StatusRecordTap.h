#pragma once
// The publisher's ear on the host's status reports: a listener on the hook on the status view's
// messages, which hands a snapshot of each instrument record, with the shared error and not-ready
// states, to its sink.

#include "apps/orvantis/publisher/InstrumentSnapshot.h"
#include "apps/orvantis/reports/StatusReportListener.h"

#include <functional>

class StatusReportHook;

class StatusRecordTap : public StatusReportListener {
public:
    using Sink = std::function<void(const InstrumentSnapshot&)>;

    explicit StatusRecordTap(Sink sink);
    ~StatusRecordTap() override;
    StatusRecordTap(const StatusRecordTap&) = delete;
    StatusRecordTap& operator=(const StatusRecordTap&) = delete;

    // Listens on `reports` instead of the hook listened on before (null: none).
    void Listen(StatusReportHook* reports);

    void InstrumentRecordArrived(std::span<const std::uint8_t> record) override;
    void HookGone() override { m_reports = nullptr; }

private:
    Sink m_sink;
    StatusReportHook* m_reports = nullptr;
};
