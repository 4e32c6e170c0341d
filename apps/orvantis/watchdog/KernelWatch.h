#pragma once
// The watchdog at work for the host's frame: the kernel process the host's options name (a child
// process, or the kernel inside the host's process), a probe of the kernel's window, the loss
// reported to the frame's status view and the status view named to a kernel that is back.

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

class KernelWatch {
public:
    // The kernel of the host's options: the program beside the host with the kernel options given,
    // or `inProcess`.
    static std::unique_ptr<KernelProcess> MakeProcess(const OrvantisOptions& options,
                                                      InletKernelWindow& inProcess);

    KernelWatch(OrvantisFrame& frame, std::unique_ptr<KernelProcess> process,
                std::unique_ptr<KernelProbe> probe, KernelWatchdog::Timing timing = {});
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

    HWND m_frameWindow;
    std::unique_ptr<KernelProcess> m_process;
    std::unique_ptr<KernelProbe> m_probe;
    // Made at the first loss: until then the kernel alone writes the status block.
    std::optional<KernelLossReport> m_report;
    std::function<void(const std::string&)> m_notes;
    KernelWatchdog m_watchdog;
};
