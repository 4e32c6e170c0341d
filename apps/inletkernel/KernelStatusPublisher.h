#pragma once
// Publishes what the LC reports on all three status channels: the instrument record to the status
// window (by copy-data, or by direct message when the window is of the kernel's own process), the generic
// inlet record once a second, the shared block "GLOBAL_STATUS_INLET" and the host's numbered status items.

#include "apps/inletkernel/LcState.h"
#include "host/sharedstatus/GlobalStatusInletWriter.h"
#include "platform/base/Types.h"

class SessionLog;

class KernelStatusPublisher {
public:
    enum class RecordChannel { CopyData, DirectMessage };
    // The generic record goes with every ReportsPerSystemRecord-th report, or with this one.
    enum class SystemRecord { OnItsTurn, Now };
    static constexpr int ReportsPerSystemRecord = 5;

    KernelStatusPublisher(RecordChannel channel, SessionLog& log);

    // The window copy-data names as its sender.
    void SetSender(HWND sender) { m_sender = sender; }
    void SetStatusWindow(HWND window) { m_statusWindow = window; }
    HWND StatusWindow() const { return m_statusWindow; }
    // One report at `seconds`.
    void Publish(const LcState& state, double seconds, SystemRecord system = SystemRecord::OnItsTurn);
    int ReportCount() const { return m_reports; }
    BOOL IsBlockPublished() const { return m_block.IsPublished(); }

private:
    void SendRecords(const LcState& state, SystemRecord system);
    void Deliver(UINT message, const void* bytes, std::size_t size);
    void WriteBlock(const LcState& state);
    static void WriteStatusItems(const LcState& state);

    HWND m_sender = nullptr;
    RecordChannel m_channel;
    SessionLog& m_log;
    HWND m_statusWindow = nullptr;
    GlobalStatusInletWriter m_block;
    int m_reports = 0;
};
