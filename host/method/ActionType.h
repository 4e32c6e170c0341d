#pragma once
// What a timed event or an initial state does, as stored in methods and carried out by the inlet
// kernel. The codes are shared with the event parameter dialogs and the initial events page.

#include "platform/base/CString.h"

enum ActionType : int {
    ActionOn = 0,
    ActionOff = 1,
    ActionToggle = 2,
    ActionPulse = 3, // the parameter is the pulse width in minutes
    ActionNoChange = 4,
    ActionSampleTemperature = 10, // the parameter is the setpoint in °C
    ActionColumnTemperature = 11, // the parameter is the setpoint in °C
    ActionFlushPrime = 12,
    ActionStreamPosition1 = 13,
    ActionStreamPosition2 = 14,
    ActionSolventA1 = 17,
    ActionSolventA2 = 18,
    ActionSolventA3 = 19,
    ActionVentToSystem = 20,
    ActionVentToVent = 21,
};

// The action's name as lists show it ("On", "Column Temp", ...); "Unknown" for other codes.
CString ActionTypeName(ActionType action);
