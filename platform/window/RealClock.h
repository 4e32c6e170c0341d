#pragma once
// Monotonic time, in milliseconds since the clock was made.

#include "platform/window/Clock.h"

#include <chrono>

class RealClock : public Clock {
public:
    std::uint64_t Now() const override;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
