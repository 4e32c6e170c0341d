/*
 * Checks a gradient table that holds at most 15 rows in order of time, with the time as the key.
 * AddEntry puts a row in its place or replaces the one with the same time and answers its index,
 * or -1 when the table is full; FindEntry and DeleteEntry go by the same key. Two times are the
 * same when they agree to the hundredth as shown. Rows can be changed through the pointers
 * TableEntry gives, and the count can be set directly, so order and count may be off until Sort or
 * the next access deals with them.
 */
#include "host/method/PumpGradient.h"

#include "platform/base/CString.h"

#include <gtest/gtest.h>

namespace {

// Columns not named here, such as flow, keep a new row's values, so whole rows can be compared.
GradTimeTableEntry Row(float time, float percentB = 10.0f, int curve = 6) {
    GradTimeTableEntry row;
    row.time = time;
    row.percentB = percentB;
    row.curve = curve;
    return row;
}

std::vector<float> Times(const PumpGradient& table) {
    std::vector<float> times;
    // Stops at the first null pointer, so it relies on TableEntry giving null just past the last
    // row in use.
    for (int index = 0; const GradTimeTableEntry* row = table.TableEntry(index); ++index)
        times.push_back(row->time);
    return times;
}

TEST(PumpGradientTest, RowsStaySortedByTimeWhateverTheOrderOfAdding) {
    PumpGradient table;
    for (float time : {5.0f, 2.0f, 9.5f, 0.0f, 3.25f})
        table.AddEntry(Row(time));
    EXPECT_EQ(table.numberOfEntries, 5);
    EXPECT_EQ(Times(table), (std::vector<float>{0.0f, 2.0f, 3.25f, 5.0f, 9.5f}));
    EXPECT_EQ(table.FindEntry(3.25f), 2);
    EXPECT_EQ(table.FindEntry(4.0f), -1);
}

TEST(PumpGradientTest, AddingAnExistingTimeLeavesOneRowWithTheNewValues) {
    PumpGradient table;
    table.AddEntry(Row(5.0f, 10.0f, 3));
    table.AddEntry(Row(2.0f));
    // The answer is the sorted position, not the order of adding: 2.0 comes first, so 5.0 is at
    // index 1.
    EXPECT_EQ(table.AddEntry(Row(5.0f, 70.0f, 9)), 1);
    ASSERT_EQ(table.numberOfEntries, 2);
    EXPECT_EQ(*table.TableEntry(1), Row(5.0f, 70.0f, 9));
}

TEST(PumpGradientTest, TimesThatShowTheSameAreOneRow) {
    PumpGradient table;
    table.AddEntry(Row(1.0f));
    table.AddEntry(Row(1.001f, 50.0f));
    EXPECT_EQ(table.numberOfEntries, 1);
    EXPECT_EQ(table.TableEntry(0)->percentB, 50.0f);
    // 0.999 shows as 1.00 and finds the row, while 1.01 is a full hundredth away.
    EXPECT_EQ(table.FindEntry(0.999f), 0);
    EXPECT_EQ(table.FindEntry(1.01f), -1);
}

// Exact ties (0.125) round to the even hundredth, as the "%.2f" the timetables show them with does.
TEST(PumpGradientTest, TwoTimesAreOneRowExactlyWhenTheirShownTextsAgree) {
    // 0.125, 0.375 and 2.625 are exact in binary and so true ties, shown as 0.12, 0.38 and 2.62.
    // 1.005f is stored slightly below its decimal value and shows as 1.00, the same as 1.0.
    const float times[] = {0.12f,  0.125f, 0.13f,  0.37f, 0.375f,  0.38f,  1.0f,
                           1.005f, 1.01f,  2.625f, 2.63f, -0.125f, -0.12f, -0.13f};
    const auto shown = [](float time) {
        CString text;
        text.Format("%.2f", static_cast<double>(time));
        return text;
    };
    for (const float first : times) {
        for (const float second : times) {
            // A fresh table for each pair. The loops cover both orders and each time with itself.
            PumpGradient table;
            table.AddEntry(Row(first));
            table.AddEntry(Row(second));
            EXPECT_EQ(table.numberOfEntries == 1, shown(first) == shown(second)) << first << " " << second;
        }
    }
}

TEST(PumpGradientTest, AFullTableRefusesANewTimeButStillReplaces) {
    PumpGradient table;
    for (int index = 0; index < PumpGradient::maxEntries; ++index)
        ASSERT_EQ(table.AddEntry(Row(static_cast<float>(index))), index);
    EXPECT_EQ(PumpGradient::maxEntries, 15);
    EXPECT_EQ(table.AddEntry(Row(99.0f)), -1);
    EXPECT_EQ(table.numberOfEntries, 15);
    EXPECT_EQ(table.FindEntry(99.0f), -1);

    // Replacing needs no free row, so it works at the limit.
    EXPECT_EQ(table.AddEntry(Row(7.0f, 42.0f)), 7);
    EXPECT_EQ(table.TableEntry(7)->percentB, 42.0f);

    EXPECT_EQ(table.DeleteEntry(3.0f), 1);
    // The deletion left 14 rows, and 99 sorts after them, at index 14.
    EXPECT_EQ(table.AddEntry(Row(99.0f)), 14);
}

TEST(PumpGradientTest, DeleteRemovesOnlyThatTime) {
    PumpGradient table;
    for (float time : {1.0f, 2.0f, 3.0f})
        table.AddEntry(Row(time));
    EXPECT_EQ(table.DeleteEntry(2.0f), 1);
    EXPECT_EQ(table.DeleteEntry(2.0f), 0);
    EXPECT_EQ(Times(table), (std::vector<float>{1.0f, 3.0f}));
}

TEST(PumpGradientTest, SettingTheCountToZeroEmptiesTheTable) {
    PumpGradient table;
    table.AddEntry(Row(1.0f));
    table.AddEntry(Row(2.0f));
    table.numberOfEntries = 0;
    EXPECT_EQ(table.TableEntry(0), nullptr);
    EXPECT_EQ(table.FindEntry(1.0f), -1);
    // Rows left in storage beyond the count do not take part in the comparison.
    EXPECT_EQ(table, PumpGradient());
    EXPECT_EQ(table.AddEntry(Row(4.0f)), 0);
    EXPECT_EQ(table.numberOfEntries, 1);
}

TEST(PumpGradientTest, SortOrdersRowsChangedInPlace) {
    PumpGradient table;
    table.AddEntry(Row(1.0f));
    table.AddEntry(Row(2.0f));
    // Writing through the pointer does not move the row, so the times stand as 8, 2 until Sort.
    table.TableEntry(0)->time = 8.0f;
    table.Sort();
    EXPECT_EQ(Times(table), (std::vector<float>{2.0f, 8.0f}));
}

TEST(PumpGradientTest, RowAccessNeverReachesPastTheRowsInUse) {
    PumpGradient table;
    table.AddEntry(Row(1.0f));
    EXPECT_EQ(table.TableEntry(-1), nullptr);
    EXPECT_EQ(table.TableEntry(1), nullptr);
    // A count beyond the capacity must not open access past the 15 rows, and a negative one counts
    // as empty, so the next row goes to index 0.
    table.numberOfEntries = 1000;
    EXPECT_EQ(table.TableEntry(PumpGradient::maxEntries), nullptr);
    table.numberOfEntries = -3;
    EXPECT_EQ(table.TableEntry(0), nullptr);
    EXPECT_EQ(table.AddEntry(Row(2.0f)), 0);
}

TEST(PumpGradientTest, EqualityComparesTheRowsInUseAndCopiesAreDeep) {
    PumpGradient table;
    table.AddEntry(Row(1.0f));
    PumpGradient copy = table;
    EXPECT_EQ(copy, table);
    // Only the copy's row changes, which shows that the two tables share no storage.
    copy.TableEntry(0)->flow = 12.5f;
    EXPECT_NE(copy, table);
    EXPECT_EQ(table.TableEntry(0)->flow, GradTimeTableEntry().flow);
}

TEST(PumpGradientTest, ANewRowLiesInsideTheRangesTheTimetablePagesTest) {
    const GradTimeTableEntry row;
    EXPECT_GE(row.time, 0.0f);
    EXPECT_LE(row.time, 999.99f);
    EXPECT_GE(row.flow, 0.0f);
    EXPECT_LE(row.flow, 40.0f);
    EXPECT_GE(row.curve, 1);
    EXPECT_LE(row.curve, 11);
    EXPECT_LE(row.percentB + row.percentC, 100.0f);
    EXPECT_EQ(row.percentD, 0.0f);
}

} // namespace
