/*
 * Checks a single timed event: the numeric codes of its kinds and actions, the names that turn
 * into kinds and back, and the texts shown for its time, action and parameter. The codes are
 * pinned as numbers because a changed value would give stored events another meaning. The
 * remaining tests cover write access through the accessors and the state of a new event.
 */
#include "host/method/CCorvanMirelExternalEvent.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Event = CCorvanMirelExternalEvent;

TEST(ExternalEventTest, CodesThatMethodsStoreAreFixed) {
    EXPECT_EQ(EventSwitch1, 0);
    EXPECT_EQ(EventSwitch4, 3);
    EXPECT_EQ(EventSetTemperature, 4);
    EXPECT_EQ(EventFlushPrime, 5);
    // These four are held only to the span 6 to 10 and, by the set below, to being different from
    // each other. Their exact codes may change without failing this test.
    const int lastFour[] = {EventAlert, EventVentValve, EventSolventSelect, EventStreamSelect};
    for (int code : lastFour) {
        EXPECT_GE(code, 6);
        EXPECT_LE(code, 10);
    }
    EXPECT_EQ(std::set<int>(std::begin(lastFour), std::end(lastFour)).size(), 4u);

    // The codes jump from 4 to 10 and from 14 to 17, so they do not follow from the order of the
    // enumerators alone.
    const std::pair<ActionType, int> actions[] = {
        {ActionOn, 0},
        {ActionOff, 1},
        {ActionToggle, 2},
        {ActionPulse, 3},
        {ActionNoChange, 4},
        {ActionSampleTemperature, 10},
        {ActionColumnTemperature, 11},
        {ActionFlushPrime, 12},
        {ActionStreamPosition1, 13},
        {ActionStreamPosition2, 14},
        {ActionSolventA1, 17},
        {ActionSolventA2, 18},
        {ActionSolventA3, 19},
        {ActionVentToSystem, 20},
        {ActionVentToVent, 21},
    };
    for (const auto& [action, code] : actions)
        EXPECT_EQ(static_cast<int>(action), code);
}

TEST(ExternalEventTest, EveryKindNameTurnsBackIntoItsCode) {
    const std::pair<const char*, EventType> kinds[] = {
        {"Switch 1", EventSwitch1},
        {"Switch 2", EventSwitch2},
        {"Switch 3", EventSwitch3},
        {"Switch 4", EventSwitch4},
        {"Set Temperature", EventSetTemperature},
        {"Flush / Prime", EventFlushPrime},
        {"Alert", EventAlert},
        {"Vent Valve", EventVentValve},
        {"Solvent Select", EventSolventSelect},
        {"Stream Select", EventStreamSelect},
    };
    // One table serves both directions: the name must give the code, and an event with that code
    // must give the name.
    for (const auto& [name, code] : kinds) {
        EventType type = EventAlert;
        EXPECT_TRUE(StringToEventType(type, name)) << name;
        EXPECT_EQ(type, code) << name;
        EXPECT_EQ(Event(0.0f, code, ActionOn, 0.0f).GetEventString(), name);
    }
}

TEST(ExternalEventTest, AnUnknownNameLeavesTheTypeAlone) {
    EventType type = EventVentValve;
    // Names match by exact case, so "switch 1" is as unknown as the empty text.
    EXPECT_FALSE(StringToEventType(type, "switch 1"));
    EXPECT_FALSE(StringToEventType(type, ""));
    EXPECT_EQ(type, EventVentValve);
}

struct TextCase {
    Event event;
    const char* time;
    const char* action;
    const char* parameter;
};

TEST(ExternalEventTest, ListTexts) {
    // Times show two decimals, except -1, which shows as "Init". A pulse parameter shows two
    // decimals and a temperature one. Other actions show no parameter even when the event holds
    // one, as with 0.1 for On and 9.0 for the stream position. Codes outside the enumerations give
    // "Unknown".
    const TextCase cases[] = {
        {Event(-1.0f, EventSwitch1, ActionOn, 0.1f), "Init", "On", ""},
        {Event(2.5f, EventSwitch2, ActionPulse, 0.25f), "2.50", "Pulse", "0.25"},
        {Event(655.55f, EventSetTemperature, ActionColumnTemperature, 35.0f), "655.55", "Column Temp",
         "35.0"},
        {Event(0.0f, EventSetTemperature, ActionSampleTemperature, 4.0f), "0.00", "Sample Temp", "4.0"},
        {Event(1.0f, EventStreamSelect, ActionStreamPosition2, 9.0f), "1.00", "Position 2", ""},
        {Event(1.0f, EventVentValve, ActionVentToVent, 0.0f), "1.00", "Vent", ""},
        {Event(1.0f, EventSolventSelect, ActionSolventA3, 0.0f), "1.00", "Solvent A3", ""},
        {Event(1.0f, EventFlushPrime, ActionFlushPrime, 0.0f), "1.00", "Flush / Prime", ""},
        {Event(1.0f, static_cast<EventType>(42), static_cast<ActionType>(99), 0.0f), "1.00", "Unknown", ""},
    };
    for (const TextCase& test : cases) {
        EXPECT_EQ(test.event.GetTimeString(), test.time);
        EXPECT_EQ(test.event.GetActionString(), test.action);
        EXPECT_EQ(test.event.GetParameterString(), test.parameter);
    }
    EXPECT_EQ(Event(1.0f, static_cast<EventType>(42), ActionOn, 0.0f).GetEventString(), "Unknown");
}

TEST(ExternalEventTest, AccessorsGiveTheFieldsToChange) {
    Event event;
    // The accessors return references, so assigning to the call changes the event itself.
    event.Time() = 3.0f;
    event.Parameter() = 2.0f;
    event.Event() = EventAlert;
    event.Action() = ActionPulse;
    EXPECT_EQ(event, Event(3.0f, EventAlert, ActionPulse, 2.0f));
}

TEST(ExternalEventTest, ANewEventIsAValidInitEvent) {
    const Event event;
    EXPECT_EQ(event.GetTimeString(), "Init");
    // Apart from the time, the defaults are checked by what is acceptable and not by exact value,
    // so another valid default would still pass.
    EXPECT_TRUE(event.Action() == ActionOn || event.Action() == ActionOff);
    EXPECT_NE(event.Event(), EventSetTemperature);
    EXPECT_GE(event.Parameter(), 0.01f);
    EXPECT_LE(event.Parameter(), 10.0f);
}

} // namespace
