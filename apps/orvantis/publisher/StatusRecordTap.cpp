/*
 * Turns each record the hook reports into a snapshot with the shared states and hands it to the
 * sink, dropping records that are too short.
 */
#include "apps/orvantis/publisher/StatusRecordTap.h"

#include "apps/orvantis/reports/StatusReportHook.h"

StatusRecordTap::StatusRecordTap(Sink sink)
    : m_sink(std::move(sink)) {}

StatusRecordTap::~StatusRecordTap() {
    Listen(nullptr);
}

void StatusRecordTap::Listen(StatusReportHook* reports) {
    if (m_reports == reports)
        return;
    // The old hook is left first; through the destructor's Listen(nullptr) this also keeps a hook
    // from holding a destroyed tap.
    if (m_reports != nullptr)
        m_reports->RemoveListener(this);
    m_reports = reports;
    if (m_reports != nullptr)
        m_reports->AddListener(this);
}

void StatusRecordTap::InstrumentRecordArrived(std::span<const std::uint8_t> record) {
    if (std::optional<InstrumentSnapshot> snapshot = InstrumentSnapshot::FromRecord(record)) {
        snapshot->ReadSharedStates();
        m_sink(*snapshot);
    }
}
