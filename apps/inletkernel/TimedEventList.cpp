#include "apps/inletkernel/TimedEventList.h"

#include "host/method/CCorvanMirelExternalEventTable.h"

#include <algorithm>
#include <cmath>

TimedEventList::TimedEventList(const CCorvanMirelExternalEventTable& table) {
    for (int index = 0; index < CCorvanMirelExternalEventTable::maxEntries; ++index) {
        CCorvanMirelExternalEvent event;
        if (table.GetTableEntry(index, event) && std::isfinite(event.Time()))
            events_.push_back(event);
    }
    std::ranges::stable_sort(events_, {}, [](const CCorvanMirelExternalEvent& e) { return e.Time(); });
}

std::vector<CCorvanMirelExternalEvent> TimedEventList::DueUntil(double minutes) {
    std::vector<CCorvanMirelExternalEvent> due;
    while (next_ < events_.size() && events_[next_].Time() <= minutes)
        due.push_back(events_[next_++]);
    return due;
}
