/*
 * Applies the shared time-ordered row store to gradient rows by telling it where a row keeps its
 * time, and uses that time as the key for replacing, finding and deleting.
 */
#include "host/method/PumpGradient.h"

namespace {

float GradientRowTime(const GradTimeTableEntry& row) {
    return row.time;
}

} // namespace

int PumpGradient::AddEntry(const GradTimeTableEntry& row) {
    const int existing = FindEntry(row.time);
    if (existing < 0)
        return InsertInTimeOrder(row, GradientRowTime);
    *RowAt(existing) = row;
    return existing;
}

void PumpGradient::Sort() {
    SortByTime(GradientRowTime);
}

int PumpGradient::FindEntry(float time) const {
    return FindFirst([time](const GradTimeTableEntry& row) { return SameTime(row.time, time); });
}

int PumpGradient::DeleteEntry(float time) {
    // A missing time arrives here as -1, which RemoveAt refuses.
    return RemoveAt(FindEntry(time)) ? 1 : 0;
}
