#pragma once
// The watchdog at work for the host's frame: the kernel process the host's options name (a child
// process, or the kernel inside the host's process), a probe of the kernel's window, the loss
// reported to the frame's status view and the status view named to a kernel that is back. The reports
// the frame's hook hears tell the watchdog the kernel's reports arrive; the host's own loss report
// does not count.

#include "apps/orvantis/reports/StatusReportHook.h"
#include "apps/orvantis/watchdog/KernelLossReport.h"
#include "apps/orvantis/watchdog/KernelProbe.h"
#include "apps/orvantis/watchdog/KernelProcess.h"
#include "apps/orvantis/watchdog/KernelWatchdog.h"

#include <functional>
#include <memory>
#include <optional>

class InletKernelWindow;
class OrvantisFrame;
struct OrvantisOptions;

class KernelWatch : private StatusReportListener {
public:
    // How long a kernel reporting every `tickMilliseconds` may stay silent before its reports count
    // as stopped.
    static DWORD SilenceLimit(int tickMilliseconds);

    // The kernel of the host's options: the program beside the host with the kernel options given,
    // or `inProcess`.
    static std::unique_ptr<KernelProcess> MakeProcess(const OrvantisOptions& options,
                                                      InletKernelWindow& inProcess);

    KernelWatch(OrvantisFrame& frame, std::unique_ptr<KernelProcess> process,
                std::unique_ptr<KernelProbe> probe, KernelWatchdog::Timing timing = {});
    ~KernelWatch() override;
    KernelWatch(const KernelWatch&) = delete;
    KernelWatch& operator=(const KernelWatch&) = delete;

    // The lines the watchdog notes go here (the error output unless set).
    void SetNotes(std::function<void(const std::string&)> notes) { m_notes = std::move(notes); }
    bool Open(std::string& error) { return m_watchdog.Open(error); }
    KernelWatchdog& Watchdog() { return m_watchdog; }
    KernelProcess& Process() { return *m_process; }

private:
    void ReportLoss(const std::string& errorText);
    void ReportReturn();
    void InstrumentRecordArrived(std::span<const std::uint8_t> record) override;
    void HookGone() override { m_reports = nullptr; }

    HWND m_frameWindow;
    StatusReportHook* m_reports;
    // While the host's own loss report goes to the status view.
    bool m_reportingLoss = false;
    std::unique_ptr<KernelProcess> m_process;
    std::unique_ptr<KernelProbe> m_probe;
    // Made at the first loss: until then the kernel alone writes the status block.
    std::optional<KernelLossReport> m_report;
    std::function<void(const std::string&)> m_notes;
    KernelWatchdog m_watchdog;
};
