#pragma once
// One timed pump event: at a time (minutes; -1 is the start of the run, shown "Init"), an event of a
// kind does an action with a real parameter (a pulse width or a temperature setpoint).

#include "host/method/ActionType.h"
#include "host/method/EventType.h"

class CCorvanMirelExternalEvent {
public:
    static constexpr float initTime = -1.0f;

    CCorvanMirelExternalEvent() = default;
    CCorvanMirelExternalEvent(float time, EventType event, ActionType action, float parameter)
        : m_time(time)
        , m_parameter(parameter)
        , m_event(event)
        , m_action(action) {}

    float& Time() { return m_time; }
    float Time() const { return m_time; }
    float& Parameter() { return m_parameter; }
    float Parameter() const { return m_parameter; }
    EventType& Event() { return m_event; }
    EventType Event() const { return m_event; }
    ActionType& Action() { return m_action; }
    ActionType Action() const { return m_action; }

    // The texts of the event's row in a list.
    CString GetTimeString() const;      // "Init" at -1, else minutes with two decimals
    CString GetEventString() const;     // the kind's name
    CString GetActionString() const;    // the action's name
    CString GetParameterString() const; // the width or setpoint where the action has one, else empty

    bool operator==(const CCorvanMirelExternalEvent&) const = default;

private:
    float m_time = initTime;
    float m_parameter = 0.1f;
    EventType m_event = EventSwitch1;
    ActionType m_action = ActionOn;
};
