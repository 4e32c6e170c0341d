/*
 * Formats one timed event as the four texts of a list row; the action decides whether and how the
 * parameter is shown.
 */
#include "host/method/CCorvanMirelExternalEvent.h"

CString CCorvanMirelExternalEvent::GetTimeString() const {
    // An exact comparison is enough, since a float holds -1 exactly.
    if (m_time == initTime)
        return "Init";
    CString text;
    text.Format("%.2f", static_cast<double>(m_time));
    return text;
}

CString CCorvanMirelExternalEvent::GetEventString() const {
    return EventTypeName(m_event);
}

CString CCorvanMirelExternalEvent::GetActionString() const {
    return ActionTypeName(m_action);
}

CString CCorvanMirelExternalEvent::GetParameterString() const {
    CString text;
    switch (m_action) {
    case ActionPulse:
        text.Format("%.2f", static_cast<double>(m_parameter));
        break;
    case ActionSampleTemperature:
    case ActionColumnTemperature:
        text.Format("%.1f", static_cast<double>(m_parameter));
        break;
    // The other actions ignore the parameter, so its stored value, 0.1 by default, does not show.
    default:
        break;
    }
    return text;
}
