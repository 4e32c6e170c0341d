/*
 * Drops the fraction of a millisecond: 1.9 ms after the start reads as 1.
 */
#include "platform/window/RealClock.h"

std::uint64_t RealClock::Now() const {
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}
