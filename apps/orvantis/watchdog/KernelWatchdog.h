#pragma once
// Watches the inlet kernel from the host's message loop: on a timer it asks the process whether it
// has ended and the probe whether the kernel answers. A kernel that has ended, did not start, or
// leaves timing.missesForLoss probes in a row unanswered is lost, which is reported once. A probe
// unanswered while status reports still arrive is a busy kernel's late answer, not a loss: only one
// that has neither answered nor reported for that many check periods is lost. One that
// has ended or did not start is started again after a back-off that doubles with every try up to a
// limit. A kernel that answers again (restarted, resumed, or started by hand) is back, which is
// reported too and resets the back-off. A hung kernel is left running: it may answer again.
// With timing.silenceForLoss set, a kernel that answers but whose status reports have not arrived for
// that long (nor since the kernel was last asked for them) is lost as well; it is asked for them
// again every silenceForLoss after that, and is back once a report arrives.
//
//     KernelWatchdog watchdog(process, probe, {.lost = ..., .back = ..., .note = ...}, {});
//     watchdog.Open(error);   // starts the kernel unless it runs already, then watches it

#include "apps/orvantis/watchdog/KernelProbe.h"
#include "apps/orvantis/watchdog/KernelProcess.h"
#include "platform/window/CWnd.h"

#include <functional>
#include <optional>
#include <string>

class KernelWatchdog : public CWnd {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr UINT_PTR CheckTimer = 20;
    static constexpr const char* EndedText = "Communication Error: the inlet kernel has ended";
    static constexpr const char* SilentText = "Communication Error: the inlet kernel does not answer";
    static constexpr const char* NotStartedText = "Communication Error: the inlet kernel did not start";
    static constexpr const char* QuietText = "Communication Error: no status reports from the inlet kernel";

    struct Timing {
        UINT checkPeriod = 500;
        int missesForLoss = 2;
        DWORD firstRestartDelay = 2000;
        DWORD longestRestartDelay = 32000;
        // 0: the reports are not watched.
        DWORD silenceForLoss = 0;
    };
    struct Reports {
        std::function<void(const std::string& errorText)> lost;
        std::function<void()> back;
        // One line for a person about what the watchdog saw or did.
        std::function<void(const std::string& line)> note;
        // Asks the kernel for its status reports again, while they do not arrive.
        std::function<void()> ask;
    };
    enum class State { Starting, Answering, Lost };

    KernelWatchdog(KernelProcess& process, KernelProbe& probe, Reports reports, Timing timing);
    ~KernelWatchdog() override;

    // Starts the kernel unless it runs already, and the checks; false with `error` set when the
    // watchdog's window cannot be made (a kernel that does not start is retried, not an error).
    bool Open(std::string& error);
    void Check();
    // A status report of the kernel has arrived.
    void ReportArrived();
    // When the last status report arrived (session clock), or nothing before the first.
    std::optional<DWORD> LastReportArrival() const { return m_lastArrival; }

    State GetState() const { return m_state; }
    // How many starts were tried.
    int Starts() const { return m_starts; }
    // When the next start is due (session clock), while the kernel has ended.
    DWORD RestartDue() const { return m_restartDue; }

protected:
    void OnTimer(UINT_PTR id);

private:
    void SeeEnd();
    void Probe();
    // A status report arrived within the checks that make a loss.
    bool ReportedLately() const;
    // Reports watched, and none arrived in the limit nor since the kernel was asked for them.
    bool ReportsStopped() const;
    void LoseReports();
    void WaitForReports();
    void Ask();
    void Lose(const std::string& errorText);
    void Return();
    void StartKernel();
    // Sets when the next start is due and doubles the delay for the one after; the delay set.
    DWORD ScheduleStart();
    void Note(const std::string& line) const;

    KernelProcess& m_process;
    KernelProbe& m_probe;
    Reports m_reports;
    Timing m_timing;
    State m_state = State::Starting;
    bool m_ended = false;
    // Lost because its reports stopped while it answered.
    bool m_quiet = false;
    DWORD m_lastReport = 0;
    std::optional<DWORD> m_lastArrival;
    DWORD m_lastAsk = 0;
    int m_misses = 0;
    int m_starts = 0;
    DWORD m_restartDelay = 0;
    DWORD m_restartDue = 0;
};
