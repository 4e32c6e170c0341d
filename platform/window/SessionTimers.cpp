/*
 * Keeps the session's window timers and turns each due one into a WM_TIMER message carrying the
 * timer's id and procedure. With a real clock, PostDueTimers only queues the messages; with a
 * virtual one, advancing the clock runs FireTimersUntil, which also dispatches them, timer by
 * timer.
 */
#include "platform/window/SessionTimers.h"

#include "platform/window/CWindowSession.h"
#include "platform/window/RealClock.h"
#include "platform/window/VirtualClock.h"

#include <algorithm>
#include <optional>
#include <utility>

SessionTimers::SessionTimers(CWindowSession& session, std::unique_ptr<Clock> clock)
    : m_session(session)
    , m_clock(clock != nullptr ? std::move(clock) : std::make_unique<RealClock>()) {
    if (VirtualClock* virtualClock = GetVirtualClock())
        virtualClock->SetAdvanceHandler([this](std::uint64_t target) { FireTimersUntil(target); });
}

SessionTimers::~SessionTimers() {
    if (VirtualClock* virtualClock = GetVirtualClock())
        virtualClock->SetAdvanceHandler({});
}

VirtualClock* SessionTimers::GetVirtualClock() {
    return m_clock->IsVirtual() ? static_cast<VirtualClock*>(m_clock.get()) : nullptr;
}

DWORD SessionTimers::GetTickCount() const {
    // Keeps the low 32 bits, so the count wraps to 0 after 4294967295.
    return static_cast<DWORD>(m_clock->Now());
}

UINT_PTR SessionTimers::Set(HWND window, UINT_PTR id, UINT period, TIMERPROC proc) {
    if (!m_session.Windows().IsWindow(window))
        return 0;
    m_timers.Set(window, id, period, proc, m_clock->Now());
    return id;
}

BOOL SessionTimers::Kill(HWND window, UINT_PTR id) {
    return m_timers.Kill(window, id) ? TRUE : FALSE;
}

void SessionTimers::FireTimersUntil(std::uint64_t target) {
    VirtualClock* clock = GetVirtualClock();
    // The next due time is read afresh each round, because a dispatched handler may set or kill
    // timers.
    for (std::optional<std::uint64_t> due = m_timers.NextDue(); due && *due <= target;
         due = m_timers.NextDue()) {
        // The clock never steps back here: at 500, a timer due at 300 fires at 500, one due at 700
        // at 700.
        clock->SetNow(std::max(clock->Now(), *due));
        const std::optional<TimerQueue::Timer> timer = m_timers.TakeDue(clock->Now(), true);
        if (!timer)
            break;
        m_session.Post(timer->window, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->proc));
        m_session.DispatchPending();
    }
    clock->SetNow(target);
    m_session.DispatchPending();
}

void SessionTimers::PostDueTimers() {
    // Read once, so the whole loop measures against the same moment.
    const std::uint64_t now = m_clock->Now();
    while (const std::optional<TimerQueue::Timer> timer = m_timers.TakeDue(now, false))
        m_session.Post(timer->window, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->proc));
}

bool SessionTimers::RealTimerIsDue() const {
    if (m_clock->IsVirtual())
        return false;
    const std::optional<std::uint64_t> due = m_timers.NextDue();
    return due && *due <= m_clock->Now();
}

std::uint64_t SessionTimers::WaitBeforeNextDue(std::uint64_t longest) const {
    const std::optional<std::uint64_t> due = m_timers.NextDue();
    if (!due)
        return longest;
    const std::uint64_t now = m_clock->Now();
    // At 1000 with `longest` 100, due 1040 gives 40; due 990 gives 0, since the unsigned
    // subtraction would wrap.
    return *due > now ? std::min(longest, *due - now) : 0;
}
