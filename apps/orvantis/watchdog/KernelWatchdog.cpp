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
    : process_(process)
    , probe_(probe)
    , reports_(std::move(reports))
    , timing_(timing)
    , restartDelay_(timing.firstRestartDelay) {}

KernelWatchdog::~KernelWatchdog() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

bool KernelWatchdog::Open(std::string& error) {
    if (!CreateEx(0, nullptr, "Kernel Watchdog", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0)) {
        error = "the kernel watchdog's window could not be made";
        return false;
    }
    if (process_.HasEnded()) {
        ended_ = true;
        StartKernel();
    }
    SetTimer(CheckTimer, timing_.checkPeriod, nullptr);
    return true;
}

void KernelWatchdog::OnTimer(UINT_PTR id) {
    if (id == CheckTimer)
        Check();
}

void KernelWatchdog::Check() {
    // The end comes first: a kernel that has ended answers no probe either, and says less.
    if (!ended_ && process_.HasEnded())
        SeeEnd();
    Probe();
    if (ended_ && state_ == State::Lost && ::GetTickCount() - restartDue_ < 0x80000000u)
        StartKernel();
}

void KernelWatchdog::SeeEnd() {
    ended_ = true;
    Note("the inlet kernel (" + process_.Describe() + ") has ended; it is started again in " +
         std::to_string(ScheduleStart()) + " ms");
    if (state_ != State::Lost)
        Lose(EndedText);
}

DWORD KernelWatchdog::ScheduleStart() {
    const DWORD delay = restartDelay_;
    restartDue_ = ::GetTickCount() + delay;
    restartDelay_ = std::min(restartDelay_ * 2, timing_.longestRestartDelay);
    return delay;
}

void KernelWatchdog::Probe() {
    if (probe_.Answers()) {
        misses_ = 0;
        if (state_ != State::Answering)
            Return();
        return;
    }
    if (++misses_ >= timing_.missesForLoss && state_ != State::Lost)
        Lose(SilentText);
}

void KernelWatchdog::Lose(const std::string& errorText) {
    state_ = State::Lost;
    Note(errorText);
    if (reports_.lost)
        reports_.lost(errorText);
}

void KernelWatchdog::Return() {
    const bool wasLost = state_ == State::Lost;
    state_ = State::Answering;
    restartDelay_ = timing_.firstRestartDelay;
    if (wasLost)
        Note("the inlet kernel answers again");
    if (reports_.back)
        reports_.back();
}

void KernelWatchdog::StartKernel() {
    // A kernel started by hand in the meantime is taken as it is: two would fight over the LC.
    if (probe_.Answers()) {
        Note("an inlet kernel answers already: none is started");
        return;
    }
    std::string error;
    ++starts_;
    if (process_.Start(error)) {
        ended_ = false;
        misses_ = 0;
        Note("the inlet kernel was started (" + process_.Describe() + ")");
        return;
    }
    Note("the inlet kernel did not start: " + error + "; it is tried again in " +
         std::to_string(ScheduleStart()) + " ms");
    if (state_ != State::Lost)
        Lose(NotStartedText);
}

void KernelWatchdog::Note(const std::string& line) const {
    if (reports_.note)
        reports_.note(line);
}
