#pragma once
// The method's timed events in time order; a run asks for those that fell due since it last asked.

#include "host/method/CCorvanMirelExternalEvent.h"

#include <cstddef>
#include <vector>

class CCorvanMirelExternalEventTable;

class TimedEventList {
public:
    TimedEventList() = default;
    explicit TimedEventList(const CCorvanMirelExternalEventTable& table);

    // The events timed up to `minutes` not handed out yet, in time order.
    std::vector<CCorvanMirelExternalEvent> DueUntil(double minutes);
    // The next run starts from the first event again.
    void Rewind() { m_next = 0; }
    std::size_t Count() const { return m_events.size(); }
    const std::vector<CCorvanMirelExternalEvent>& Events() const { return m_events; }

private:
    std::vector<CCorvanMirelExternalEvent> m_events;
    std::size_t m_next = 0;
};
