#pragma once
// The session's clock and its timers. A timer falls due every period and is posted as WM_TIMER; on
// a virtual clock each Advance fires what falls due, in order, with the messages it causes.

#include "platform/base/Types.h"
#include "platform/window/Clock.h"
#include "platform/window/TimerQueue.h"

#include <cstdint>
#include <memory>

class CWindowSession;
class VirtualClock;

class SessionTimers {
public:
    SessionTimers(CWindowSession& session, std::unique_ptr<Clock> clock);
    ~SessionTimers();
    SessionTimers(const SessionTimers&) = delete;
    SessionTimers& operator=(const SessionTimers&) = delete;

    Clock& GetClock() { return *m_clock; }
    // The clock when it is virtual, else nullptr.
    VirtualClock* GetVirtualClock();
    bool IsVirtual() const { return m_clock->IsVirtual(); }
    DWORD GetTickCount() const;

    // 0 for no window.
    UINT_PTR Set(HWND window, UINT_PTR id, UINT period, TIMERPROC proc);
    BOOL Kill(HWND window, UINT_PTR id);
    bool Has(HWND window, UINT_PTR id) const { return m_timers.Has(window, id); }
    void KillAll(HWND window) { m_timers.KillAll(window); }

    // A timer of real time has fallen due; a virtual clock fires its timers as it is advanced.
    bool RealTimerIsDue() const;
    void PostDueTimers();
    // How long a loop may wait for work before the next timer falls due, `longest` at most.
    std::uint64_t WaitBeforeNextDue(std::uint64_t longest) const;

private:
    void FireTimersUntil(std::uint64_t target);

    CWindowSession& m_session;
    std::unique_ptr<Clock> m_clock;
    TimerQueue m_timers;
};
