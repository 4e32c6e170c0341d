#pragma once
// The method's timed pump events, at most 16 rows in ascending time order (rows at the same time keep
// the order they were added in). An event replaces the row with the same time and kind, and for a
// temperature setpoint also the same action; times agree to the hundredth of a minute.

#include "host/method/CCorvanMirelExternalEvent.h"
#include "host/method/TimeOrderedRows.h"

class CCorvanMirelExternalEventTable : public TimeOrderedRows<CCorvanMirelExternalEvent, 16> {
public:
    // Stores a copy of event: in place of the row it matches, or as a new row. Answers the row's
    // index, or -1 when the table is full and nothing matches.
    int AddTableEntry(const CCorvanMirelExternalEvent& event);
    // The index of the first row that matches, or -1.
    int FindTableEntry(float time, EventType type) const;
    int FindTableEntry(float time, EventType type, ActionType action) const;
    int FindTableEntry(EventType type) const;
    // Nonzero when the row existed and was removed.
    int DeleteTableEntry(int index) { return RemoveAt(index) ? 1 : 0; }
    void DeleteAll() { numberOfEntries = 0; }
    // Copies row index into event; nonzero when the row exists, event unchanged otherwise.
    int GetTableEntry(int index, CCorvanMirelExternalEvent& event) const;

    bool operator==(const CCorvanMirelExternalEventTable&) const = default;

private:
    // The row an added event replaces, by the matching rule above.
    int FindReplacedRow(const CCorvanMirelExternalEvent& event) const;
};
