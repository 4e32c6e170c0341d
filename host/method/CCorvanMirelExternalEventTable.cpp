/*
 * Adds, finds and copies out timed events while keeping the rows in time order. Adding first looks
 * for the row the new event replaces; a match is overwritten in place, otherwise the event is
 * inserted by its time. The lookups answer the first match, which is the earliest one because
 * times ascend.
 */
#include "host/method/CCorvanMirelExternalEventTable.h"

namespace {

float EventTime(const CCorvanMirelExternalEvent& event) {
    return event.Time();
}

} // namespace

int CCorvanMirelExternalEventTable::AddTableEntry(const CCorvanMirelExternalEvent& event) {
    // Looked up before inserting, so a full table still accepts a replacement.
    const int replaced = FindReplacedRow(event);
    if (replaced < 0)
        return InsertInTimeOrder(event, EventTime);
    *RowAt(replaced) = event;
    return replaced;
}

int CCorvanMirelExternalEventTable::FindTableEntry(float time, EventType type) const {
    return FindFirst([&](const CCorvanMirelExternalEvent& row) {
        return SameTime(row.Time(), time) && row.Event() == type;
    });
}

int CCorvanMirelExternalEventTable::FindTableEntry(float time, EventType type, ActionType action) const {
    return FindFirst([&](const CCorvanMirelExternalEvent& row) {
        return SameTime(row.Time(), time) && row.Event() == type && row.Action() == action;
    });
}

int CCorvanMirelExternalEventTable::FindTableEntry(EventType type) const {
    return FindFirst([type](const CCorvanMirelExternalEvent& row) { return row.Event() == type; });
}

int CCorvanMirelExternalEventTable::GetTableEntry(int index, CCorvanMirelExternalEvent& event) const {
    const CCorvanMirelExternalEvent* row = RowAt(index);
    if (row == nullptr)
        return 0;
    event = *row;
    return 1;
}

// Sample and column setpoints may share a time: at 2.00 both stay, while a second column setpoint
// at 2.00 overwrites the first.
int CCorvanMirelExternalEventTable::FindReplacedRow(const CCorvanMirelExternalEvent& event) const {
    if (event.Event() == EventSetTemperature)
        return FindTableEntry(event.Time(), event.Event(), event.Action());
    return FindTableEntry(event.Time(), event.Event());
}
