/*
 * Moves the time forward, running the advance handler first.
 */
#include "platform/window/VirtualClock.h"

void VirtualClock::Advance(DWORD milliseconds) {
    const std::uint64_t target = m_now + milliseconds;
    if (m_advanceHandler)
        m_advanceHandler(target);
    // Reaches the target even when no handler is set.
    m_now = target;
}
