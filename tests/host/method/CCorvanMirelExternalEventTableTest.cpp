/*
 * Checks the table of timed events: adding, finding, reading, deleting, copying and comparing
 * rows. Rows stay sorted by time, and a row is identified by its time and kind, plus its action
 * for temperature setpoints. Adding an event with a known identity overwrites that row, while a
 * new identity takes a row of its own as long as there is room. The index returned by one call is
 * therefore valid only until the table changes.
 */
#include "host/method/CCorvanMirelExternalEventTable.h"

#include <gtest/gtest.h>

namespace {

using Event = CCorvanMirelExternalEvent;

// Rows land where the table sorts them, not where the list has them. The results of the adds are
// not checked here, so tests that depend on the count check it themselves.
CCorvanMirelExternalEventTable TableOf(std::initializer_list<Event> events) {
    CCorvanMirelExternalEventTable table;
    for (const Event& event : events)
        table.AddTableEntry(event);
    return table;
}

// A missing row is recorded as a failure, but the test goes on with a default event.
Event Row(const CCorvanMirelExternalEventTable& table, int index) {
    Event event;
    EXPECT_TRUE(table.GetTableEntry(index, event));
    return event;
}

TEST(EventTableTest, RowsAreInTimeOrderWithInitFirst) {
    // The times arrive as 5, 2, -1, 2 and must be read back as -1, 2, 2, 5. The init event needs
    // no special place because its time of -1 sorts before zero.
    const auto table =
        TableOf({Event(5.0f, EventSwitch1, ActionOn, 0.1f), Event(2.0f, EventSwitch2, ActionOff, 0.1f),
                 Event(-1.0f, EventSwitch1, ActionOff, 0.1f), Event(2.0f, EventAlert, ActionOn, 0.1f)});
    ASSERT_EQ(table.numberOfEntries, 4);
    EXPECT_EQ(Row(table, 0).Time(), -1.0f);
    EXPECT_EQ(Row(table, 1).Event(), EventSwitch2);
    EXPECT_EQ(Row(table, 2).Event(), EventAlert); // same time: in the order they came
    EXPECT_EQ(Row(table, 3).Time(), 5.0f);
}

TEST(EventTableTest, SameTimeAndKindReplacesTheRowInPlace) {
    auto table =
        TableOf({Event(1.0f, EventSwitch1, ActionOn, 0.1f), Event(2.0f, EventSwitch1, ActionOn, 0.1f),
                 Event(3.0f, EventSwitch1, ActionOn, 0.1f)});
    // The result is the index of the row written: time 2 lies between 1 and 3, so it is 1.
    EXPECT_EQ(table.AddTableEntry(Event(2.0f, EventSwitch1, ActionOff, 0.5f)), 1);
    EXPECT_EQ(table.numberOfEntries, 3);
    EXPECT_EQ(Row(table, 1), Event(2.0f, EventSwitch1, ActionOff, 0.5f));

    // Another kind at the same time is a row of its own.
    EXPECT_EQ(table.AddTableEntry(Event(2.0f, EventSwitch2, ActionOn, 0.1f)), 2);
    EXPECT_EQ(table.numberOfEntries, 4);
}

TEST(EventTableTest, ForATemperatureSetpointTheActionTakesPartInTheMatch) {
    // Both setpoints have the same time and kind, yet they must stay two rows because one is for
    // the sample and the other for the column.
    auto table = TableOf({Event(2.0f, EventSetTemperature, ActionSampleTemperature, 10.0f),
                          Event(2.0f, EventSetTemperature, ActionColumnTemperature, 30.0f)});
    ASSERT_EQ(table.numberOfEntries, 2);
    EXPECT_EQ(table.FindTableEntry(2.0f, EventSetTemperature, ActionColumnTemperature), 1);
    EXPECT_EQ(table.AddTableEntry(Event(2.0f, EventSetTemperature, ActionColumnTemperature, 45.0f)), 1);
    EXPECT_EQ(table.numberOfEntries, 2);
    EXPECT_EQ(Row(table, 0).Parameter(), 10.0f);
    EXPECT_EQ(Row(table, 1).Parameter(), 45.0f);
}

TEST(EventTableTest, ASixteenRowTableRefusesANewEventButStillReplaces) {
    CCorvanMirelExternalEventTable table;
    // Rising times from 0 to 15 put each event at the end, so the returned index equals the loop
    // counter.
    for (int index = 0; index < 16; ++index)
        ASSERT_EQ(table.AddTableEntry(Event(static_cast<float>(index), EventSwitch1, ActionOn, 0.1f)), index);
    EXPECT_EQ(CCorvanMirelExternalEventTable::maxEntries, 16);
    EXPECT_EQ(table.AddTableEntry(Event(100.0f, EventSwitch1, ActionOn, 0.1f)), -1);
    // Time 4 is already in the table, but for another switch, so this event would need a
    // seventeenth row.
    EXPECT_EQ(table.AddTableEntry(Event(4.0f, EventSwitch2, ActionOn, 0.1f)), -1);
    EXPECT_EQ(table.numberOfEntries, 16);
    EXPECT_EQ(table.AddTableEntry(Event(4.0f, EventSwitch1, ActionPulse, 2.0f)), 4);
    EXPECT_EQ(Row(table, 4).Action(), ActionPulse);
}

TEST(EventTableTest, TheThreeFindsAnswerTheFirstMatchOrMinusOne) {
    const auto table = TableOf({Event(1.0f, EventVentValve, ActionVentToVent, 0.0f),
                                Event(3.0f, EventSetTemperature, ActionColumnTemperature, 30.0f),
                                Event(4.0f, EventVentValve, ActionVentToSystem, 0.0f)});
    // The kind alone finds the first of the two vent rows; adding time 4 selects the later one.
    EXPECT_EQ(table.FindTableEntry(EventVentValve), 0);
    EXPECT_EQ(table.FindTableEntry(EventAlert), -1);
    EXPECT_EQ(table.FindTableEntry(4.0f, EventVentValve), 2);
    EXPECT_EQ(table.FindTableEntry(4.0f, EventSwitch1), -1);
    EXPECT_EQ(table.FindTableEntry(3.0f, EventSetTemperature, ActionColumnTemperature), 1);
    EXPECT_EQ(table.FindTableEntry(3.0f, EventSetTemperature, ActionSampleTemperature), -1);
}

TEST(EventTableTest, DeleteByIndexAndDeleteAll) {
    auto table =
        TableOf({Event(1.0f, EventSwitch1, ActionOn, 0.1f), Event(2.0f, EventSwitch2, ActionOn, 0.1f),
                 Event(3.0f, EventSwitch3, ActionOn, 0.1f)});
    EXPECT_EQ(table.DeleteTableEntry(1), 1);
    EXPECT_EQ(table.numberOfEntries, 2);
    // The row for time 3 has moved up from index 2 to 1, which leaves index 2 past the end for the
    // next call.
    EXPECT_EQ(Row(table, 1).Event(), EventSwitch3);
    EXPECT_EQ(table.DeleteTableEntry(2), 0);
    EXPECT_EQ(table.DeleteTableEntry(-1), 0);
    table.DeleteAll();
    EXPECT_EQ(table.numberOfEntries, 0);
    EXPECT_EQ(table, CCorvanMirelExternalEventTable());
}

TEST(EventTableTest, GettingAMissingRowLeavesTheEventAsItWas) {
    const auto table = TableOf({Event(1.0f, EventSwitch1, ActionOn, 0.1f)});
    Event event(7.0f, EventAlert, ActionPulse, 3.0f);
    EXPECT_EQ(table.GetTableEntry(1, event), 0);
    EXPECT_EQ(table.GetTableEntry(-1, event), 0);
    EXPECT_EQ(event, Event(7.0f, EventAlert, ActionPulse, 3.0f));
}

TEST(EventTableTest, CopiesAreDeepAndEqualityLooksAtRowsInUse) {
    auto table =
        TableOf({Event(1.0f, EventSwitch1, ActionOn, 0.1f), Event(2.0f, EventSwitch2, ActionOn, 0.1f)});
    CCorvanMirelExternalEventTable copy;
    copy = table;
    EXPECT_EQ(copy, table);
    copy.AddTableEntry(Event(1.0f, EventSwitch1, ActionOff, 0.1f));
    EXPECT_NE(copy, table);
    EXPECT_EQ(Row(table, 0).Action(), ActionOn);

    auto shorter = table;
    shorter.DeleteTableEntry(1);
    // The two tables reach one row by different routes. Equality must compare only the first
    // numberOfEntries rows, whatever the storage behind them still holds.
    table.numberOfEntries = 1;
    EXPECT_EQ(shorter, table);
}

} // namespace
