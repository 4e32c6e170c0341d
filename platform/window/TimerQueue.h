#pragma once
// The window timers of a session: (window, id) -> period and next due time.

#include "platform/base/Types.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

class TimerQueue {
public:
    struct Timer {
        HWND window = nullptr;
        UINT_PTR id = 0;
        UINT period = 0;
        std::uint64_t due = 0;
        TIMERPROC proc = nullptr;
        std::uint64_t order = 0;
    };

    // Starts or restarts the timer; a period of 0 is taken as 1 ms.
    void Set(HWND window, UINT_PTR id, UINT period, TIMERPROC proc, std::uint64_t now);
    // FALSE when there was no such timer.
    bool Kill(HWND window, UINT_PTR id);
    void KillAll(HWND window);
    bool Has(HWND window, UINT_PTR id) const;
    std::size_t Count() const { return m_timers.size(); }

    std::optional<std::uint64_t> NextDue() const;
    // The earliest timer due at or before `now` (ties in the order they were set), re-armed one
    // period after the time it was due (virtual clocks) or after `now` (real clocks).
    std::optional<Timer> TakeDue(std::uint64_t now, bool catchUp);

private:
    std::vector<Timer> m_timers;
    std::uint64_t m_nextOrder = 0;
};
