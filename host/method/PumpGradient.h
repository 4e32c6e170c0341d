#pragma once
// A pump timetable of at most 15 rows, one row per time, kept in ascending time order. Times are the
// same when they agree to the hundredth of a minute, the precision the timetable shows.

#include "host/method/GradTimeTableEntry.h"
#include "host/method/TimeOrderedRows.h"

class PumpGradient : public TimeOrderedRows<GradTimeTableEntry, 15> {
public:
    // Adds a copy of row, or replaces the values of the row with its time. Answers the row's index,
    // or -1 when the table is full and the time is new.
    int AddEntry(const GradTimeTableEntry& row);
    // Orders the rows by ascending time.
    void Sort();
    // The index of the row with this time, or -1.
    int FindEntry(float time) const;
    // Removes the row with this time; nonzero when there was one.
    int DeleteEntry(float time);
    // Row index, or null when there is no such row.
    GradTimeTableEntry* TableEntry(int index) { return RowAt(index); }
    const GradTimeTableEntry* TableEntry(int index) const { return RowAt(index); }

    bool operator==(const PumpGradient&) const = default;
};
