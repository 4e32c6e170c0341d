/*
 * Ties the watchdog to the host's frame in both directions. Instrument records heard by the
 * frame's hook reach the watchdog as signs of life, and the watchdog's verdicts come back through
 * its callbacks as a loss report or as the status view named anew. The frame is looked up by its
 * handle at each callback, and both callbacks allow for the lookup giving null.
 */
#include "apps/orvantis/watchdog/KernelWatch.h"

#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/OrvantisOptions.h"
#include "apps/orvantis/watchdog/InProcessKernel.h"
#include "apps/orvantis/watchdog/KernelChildProcess.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <iostream>

std::unique_ptr<KernelProcess> KernelWatch::MakeProcess(const OrvantisOptions& options,
                                                        InletKernelWindow& inProcess) {
    if (options.kernelMode == OrvantisOptions::KernelMode::Process)
        return std::make_unique<KernelChildProcess>(KernelChildProcess::ProgramBesideThisOne(),
                                                    options.kernel.given);
    return std::make_unique<InProcessKernel>(inProcess);
}

KernelWatch::KernelWatch(OrvantisFrame& frame, std::unique_ptr<KernelProcess> process,
                         std::unique_ptr<KernelProbe> probe, KernelWatchdog::Timing timing)
    : m_frameWindow(frame.GetSafeHwnd())
    , m_reports(&frame.StatusReports())
    , m_process(std::move(process))
    , m_probe(std::move(probe))
    , m_notes([](const std::string& line) { std::cerr << "orvantis: " << line << "\n"; })
    , m_watchdog(*m_process, *m_probe,
                 {.lost = [this](const std::string& text) { ReportLoss(text); },
                  .back = [this] { ReportReturn(); },
                  .note = [this](const std::string& line) { m_notes(line); },
                  .ask = [this] { ReportReturn(); }},
                 timing) {
    m_reports->AddListener(this);
}

KernelWatch::~KernelWatch() {
    // HookGone has cleared the pointer when the hook went first.
    if (m_reports != nullptr)
        m_reports->RemoveListener(this);
}

DWORD KernelWatch::SilenceLimit(int tickMilliseconds) {
    // Four ticks, but at least two seconds: a tick of 1000 ms gives 4000, one of 250 ms gives
    // 2000.
    return static_cast<DWORD>(std::max(4 * tickMilliseconds, 2000));
}

void KernelWatch::InstrumentRecordArrived(std::span<const std::uint8_t>) {
    if (!m_reportingLoss)
        m_watchdog.ReportArrived();
}

void KernelWatch::ReportLoss(const std::string& errorText) {
    // Through the window the kernel reports to, so whatever listens to the reports hears the loss too.
    auto* frame = dynamic_cast<OrvantisFrame*>(CWnd::FromHandle(m_frameWindow));
    if (!m_report)
        m_report.emplace();
    // The loss report is heard by the same hook as the kernel's records; without the flag it would
    // count as a report from the kernel that was just lost.
    m_reportingLoss = true;
    m_report->Report(frame != nullptr ? frame->StatusWindow() : nullptr, errorText);
    m_reportingLoss = false;
}

void KernelWatch::ReportReturn() {
    if (auto* frame = dynamic_cast<OrvantisFrame*>(CWnd::FromHandle(m_frameWindow)))
        frame->AnnounceStatusWindow();
}
