#pragma once
// The kinds of timed pump event, as stored in methods. Codes 0 to 5 are fixed by the timed events
// page; the last four are this library's own, each distinct.

#include "platform/base/CString.h"

enum EventType : int {
    EventSwitch1 = 0,
    EventSwitch2 = 1,
    EventSwitch3 = 2,
    EventSwitch4 = 3,
    EventSetTemperature = 4,
    EventFlushPrime = 5,
    EventAlert = 6,
    EventVentValve = 7,
    EventSolventSelect = 8,
    EventStreamSelect = 9,
};

// The kind's name as lists show it ("Switch 1", "Set Temperature", ...); "Unknown" for other codes.
CString EventTypeName(EventType type);

// Sets type to the kind named exactly by name; nonzero when the name is known, type unchanged otherwise.
BOOL StringToEventType(EventType& type, const CString& name);
