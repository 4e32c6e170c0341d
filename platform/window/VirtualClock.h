#pragma once
// Time that moves only when told. The session that uses the clock fires the timers that fall due
// during Advance, in order, each at its own time.

#include "platform/base/Types.h"
#include "platform/window/Clock.h"

#include <functional>

class VirtualClock : public Clock {
public:
    // Moves the clock to `target`, letting whoever drives timers run what falls due on the way.
    using AdvanceHandler = std::function<void(std::uint64_t target)>;

    std::uint64_t Now() const override { return m_now; }
    bool IsVirtual() const override { return true; }

    void Advance(DWORD milliseconds);
    // Sets the time directly (the advance handler steps through due times with it).
    void SetNow(std::uint64_t now) { m_now = now; }
    void SetAdvanceHandler(AdvanceHandler handler) { m_advanceHandler = std::move(handler); }

private:
    std::uint64_t m_now = 0;
    AdvanceHandler m_advanceHandler;
};
