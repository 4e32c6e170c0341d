/*
 * Decides at each timer check whether the kernel is alive, and starts it again when its process
 * has ended. A check looks at the process, then at the probe, then at a restart that is due. The
 * kernel can be lost by its end, by missed probes without recent reports, or by reports that stop
 * while the probe still answers. An answered probe brings it back, except in that last case,
 * marked by m_quiet, which waits for a report. Times are tick counts compared by unsigned
 * subtraction, so they survive the counter's wrap.
 */
#include "apps/orvantis/watchdog/KernelWatchdog.h"

#include "platform/window/WindowApi.h"

#include <algorithm>

const MessageTable& KernelWatchdog::GetThisMessageMap() {
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        On<WM_TIMER>(&KernelWatchdog::OnTimer),
                                    }};
    return table;
}

KernelWatchdog::KernelWatchdog(KernelProcess& process, KernelProbe& probe, Reports reports, Timing timing)
    : m_process(process)
    , m_probe(probe)
    , m_reports(std::move(reports))
    , m_timing(timing)
    , m_restartDelay(timing.firstRestartDelay) {}

KernelWatchdog::~KernelWatchdog() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

bool KernelWatchdog::Open(std::string& error) {
    if (!CreateEx(0, nullptr, "Kernel Watchdog", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0)) {
        error = "the kernel watchdog's window could not be made";
        return false;
    }
    m_lastReport = m_lastAsk = ::GetTickCount();
    // HasEnded is also true before the first start, so this is where the kernel is first started.
    // If that fails, Open still succeeds and the timer tries again.
    if (m_process.HasEnded()) {
        m_ended = true;
        StartKernel();
    }
    SetTimer(CheckTimer, m_timing.checkPeriod, nullptr);
    return true;
}

void KernelWatchdog::OnTimer(UINT_PTR id) {
    if (id == CheckTimer)
        Check();
}

void KernelWatchdog::Check() {
    // The end comes first: a kernel that has ended answers no probe either, and says less.
    if (!m_ended && m_process.HasEnded())
        SeeEnd();
    Probe();
    // The difference is small once the due time is reached and huge before it: due at 5000, tick
    // 4900 gives 4294967196 and waits, tick 5010 gives 10 and starts.
    if (m_ended && m_state == State::Lost && ::GetTickCount() - m_restartDue < 0x80000000u)
        StartKernel();
}

void KernelWatchdog::SeeEnd() {
    m_ended = true;
    // Once it is started again, the kernel is named the status view when it answers.
    m_quiet = false;
    // Building this line also sets the restart time, through ScheduleStart; without it no restart
    // would be planned.
    Note("the inlet kernel (" + m_process.Describe() + ") has ended; it is started again in " +
         std::to_string(ScheduleStart()) + " ms");
    if (m_state != State::Lost)
        Lose(EndedText);
}

DWORD KernelWatchdog::ScheduleStart() {
    const DWORD delay = m_restartDelay;
    m_restartDue = ::GetTickCount() + delay;
    // The delay doubles up to the limit and only Return resets it, so a kernel that keeps ending
    // before it answers is tried more and more rarely.
    m_restartDelay = std::min(m_restartDelay * 2, m_timing.longestRestartDelay);
    return delay;
}

void KernelWatchdog::Probe() {
    if (!m_probe.Answers()) {
        // Recent reports outweigh missed probes, so a kernel that still reports but doesn't answer
        // isn't lost.
        if (++m_misses >= m_timing.missesForLoss && !ReportedLately() && m_state != State::Lost)
            Lose(SilentText);
        return;
    }
    m_misses = 0;
    if (m_quiet)
        WaitForReports();
    else if (m_state != State::Answering)
        Return();
    else if (ReportsStopped())
        LoseReports();
}

void KernelWatchdog::ReportArrived() {
    m_lastReport = ::GetTickCount();
    m_lastArrival = m_lastReport;
}

bool KernelWatchdog::ReportedLately() const {
    return ::GetTickCount() - m_lastReport < m_timing.checkPeriod * static_cast<UINT>(m_timing.missesForLoss);
}

bool KernelWatchdog::ReportsStopped() const {
    const DWORD now = ::GetTickCount();
    // A limit of 0 turns this check off. The second test gives a kernel that was just asked a full
    // period to report.
    return m_timing.silenceForLoss != 0 && now - m_lastReport >= m_timing.silenceForLoss &&
           now - m_lastAsk >= m_timing.silenceForLoss;
}

void KernelWatchdog::LoseReports() {
    Lose(QuietText);
    // Set after Lose, which clears it.
    m_quiet = true;
    // The loss shows for a while before the kernel is asked again, whose answer would cover it at once.
    m_lastAsk = ::GetTickCount();
}

void KernelWatchdog::WaitForReports() {
    if (::GetTickCount() - m_lastReport < m_timing.silenceForLoss)
        Return();
    else if (ReportsStopped())
        Ask();
}

void KernelWatchdog::Ask() {
    m_lastAsk = ::GetTickCount();
    if (m_reports.ask)
        m_reports.ask();
}

void KernelWatchdog::Lose(const std::string& errorText) {
    m_state = State::Lost;
    m_quiet = false;
    Note(errorText);
    if (m_reports.lost)
        m_reports.lost(errorText);
}

void KernelWatchdog::Return() {
    const bool wasLost = m_state == State::Lost;
    m_state = State::Answering;
    m_quiet = false;
    // Named the status view anew, the kernel has a while for its first report.
    m_lastAsk = ::GetTickCount();
    m_restartDelay = m_timing.firstRestartDelay;
    if (wasLost)
        Note("the inlet kernel answers again");
    if (m_reports.back)
        m_reports.back();
}

void KernelWatchdog::StartKernel() {
    // A kernel started by hand in the meantime is taken as it is: two would fight over the LC.
    if (m_probe.Answers()) {
        Note("an inlet kernel answers already: none is started");
        return;
    }
    std::string error;
    ++m_starts;
    if (m_process.Start(error)) {
        // A start alone doesn't count as an answer: Return sets the state at the next answered
        // probe.
        m_ended = false;
        m_misses = 0;
        Note("the inlet kernel was started (" + m_process.Describe() + ")");
        return;
    }
    Note("the inlet kernel did not start: " + error + "; it is tried again in " +
         std::to_string(ScheduleStart()) + " ms");
    if (m_state != State::Lost)
        Lose(NotStartedText);
}

void KernelWatchdog::Note(const std::string& line) const {
    if (m_reports.note)
        m_reports.note(line);
}
