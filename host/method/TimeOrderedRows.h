#pragma once
// The fixed-size row store that both timetables share: rows in ascending time order, a public row
// count, and row access that never reaches past the rows in use.

#include "host/method/TimeKey.h"

#include <algorithm>
#include <array>

template <typename Row, int MaxRows> class TimeOrderedRows {
public:
    static constexpr int maxEntries = MaxRows;

    // Rows in use; callers read it, and set it to 0 to empty the table.
    int numberOfEntries = 0;

    // Equal when the rows in use are equal, in order.
    bool operator==(const TimeOrderedRows& other) const {
        const int count = RowsInUse();
        return count == other.RowsInUse() &&
               std::equal(m_rows.begin(), m_rows.begin() + count, other.m_rows.begin());
    }

protected:
    // The rows in use, whatever a caller stored in numberOfEntries.
    int RowsInUse() const { return std::clamp(numberOfEntries, 0, MaxRows); }

    Row* RowAt(int index) { return index >= 0 && index < RowsInUse() ? &m_rows[index] : nullptr; }
    const Row* RowAt(int index) const { return index >= 0 && index < RowsInUse() ? &m_rows[index] : nullptr; }

    template <typename Matches> int FindFirst(Matches matches) const {
        const int count = RowsInUse();
        for (int index = 0; index < count; ++index) {
            if (matches(m_rows[index]))
                return index;
        }
        return -1;
    }

    // Inserts after every row that is not later, so a sorted table stays sorted. -1 when full.
    template <typename TimeOf> int InsertInTimeOrder(const Row& row, TimeOf timeOf) {
        const int count = RowsInUse();
        if (count >= MaxRows)
            return -1;
        int index = count;
        while (index > 0 && TimeKey(timeOf(m_rows[index - 1])) > TimeKey(timeOf(row))) {
            m_rows[index] = m_rows[index - 1];
            --index;
        }
        m_rows[index] = row;
        numberOfEntries = count + 1;
        return index;
    }

    template <typename TimeOf> void SortByTime(TimeOf timeOf) {
        numberOfEntries = RowsInUse();
        std::stable_sort(m_rows.begin(), m_rows.begin() + numberOfEntries,
                         [&](const Row& a, const Row& b) { return timeOf(a) < timeOf(b); });
    }

    bool RemoveAt(int index) {
        const int count = RowsInUse();
        if (index < 0 || index >= count)
            return false;
        std::move(m_rows.begin() + index + 1, m_rows.begin() + count, m_rows.begin() + index);
        numberOfEntries = count - 1;
        return true;
    }

private:
    std::array<Row, MaxRows> m_rows{};
};
