/*
 * Keeps the timers in an unsorted vector and scans it on every query. Set replaces the entry of
 * the same window and id, NextDue tells how long a loop may sleep, and TakeDue hands out one due
 * timer per call and re-arms it. One counter, m_nextOrder, stamps entries when they are set or
 * fired, which settles ties.
 */
#include "platform/window/TimerQueue.h"

#include <algorithm>

namespace {
// A zero period would fire in a loop without the clock moving.
constexpr UINT minimumPeriod = 1;
} // namespace

void TimerQueue::Set(HWND window, UINT_PTR id, UINT period, TIMERPROC proc, std::uint64_t now) {
    // Removing the old entry first keeps each (window, id) pair unique, which Kill relies on as it
    // erases one match only.
    Kill(window, id);
    Timer timer;
    timer.window = window;
    timer.id = id;
    timer.period = std::max(period, minimumPeriod);
    // With now 100 and period 0, the timer is due at 101.
    timer.due = now + timer.period;
    timer.proc = proc;
    timer.order = m_nextOrder++;
    m_timers.push_back(timer);
}

bool TimerQueue::Kill(HWND window, UINT_PTR id) {
    const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                    [&](const Timer& t) { return t.window == window && t.id == id; });
    if (found == m_timers.end())
        return false;
    m_timers.erase(found);
    return true;
}

void TimerQueue::KillAll(HWND window) {
    m_timers.erase(
        std::remove_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.window == window; }),
        m_timers.end());
}

bool TimerQueue::Has(HWND window, UINT_PTR id) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& t) { return t.window == window && t.id == id; });
}

std::optional<std::uint64_t> TimerQueue::NextDue() const {
    if (m_timers.empty())
        return std::nullopt;
    return std::min_element(m_timers.begin(), m_timers.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

std::optional<TimerQueue::Timer> TimerQueue::TakeDue(std::uint64_t now, bool catchUp) {
    auto earliest = m_timers.end();
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->due > now)
            continue;
        if (earliest == m_timers.end() || it->due < earliest->due ||
            (it->due == earliest->due && it->order < earliest->order))
            earliest = it;
    }
    if (earliest == m_timers.end())
        return std::nullopt;
    // Copied before re-arming, so the caller sees the time this firing was due.
    Timer fired = *earliest;
    // With period 10, due 10 and now 35, catching up gives 20, so missed ticks still fire;
    // otherwise 45, and they are skipped.
    earliest->due = catchUp ? earliest->due + earliest->period : now + earliest->period;
    // A fresh stamp puts this timer behind others due at the same time, so they take turns.
    earliest->order = m_nextOrder++;
    return fired;
}
