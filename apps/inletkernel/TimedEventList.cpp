/*
 * Copies the readable table entries with a finite time, sorts them once, and hands them out
 * through a cursor that DueUntil moves on and Rewind resets.
 */
#include "apps/inletkernel/TimedEventList.h"

#include "host/method/CCorvanMirelExternalEventTable.h"

#include <algorithm>
#include <cmath>

TimedEventList::TimedEventList(const CCorvanMirelExternalEventTable& table) {
    for (int index = 0; index < CCorvanMirelExternalEventTable::maxEntries; ++index) {
        CCorvanMirelExternalEvent event;
        if (table.GetTableEntry(index, event) && std::isfinite(event.Time()))
            m_events.push_back(event);
    }
    // Stable, so events with equal times keep their table order.
    std::ranges::stable_sort(m_events, {}, [](const CCorvanMirelExternalEvent& e) { return e.Time(); });
}

std::vector<CCorvanMirelExternalEvent> TimedEventList::DueUntil(double minutes) {
    std::vector<CCorvanMirelExternalEvent> due;
    while (m_next < m_events.size() && m_events[m_next].Time() <= minutes)
        due.push_back(m_events[m_next++]);
    return due;
}
