/*
 * Translates event kinds to display names and back through one constant table, so both directions
 * agree.
 */
#include "host/method/EventType.h"

#include "host/method/CodeNameTable.h"

namespace {

// The size must equal the number of rows: a spare row would hold a null name, which the search by
// name hands to strcmp.
constexpr CodeNameTable<EventType, 10> eventNames{{{
    {EventSwitch1, "Switch 1"},
    {EventSwitch2, "Switch 2"},
    {EventSwitch3, "Switch 3"},
    {EventSwitch4, "Switch 4"},
    {EventSetTemperature, "Set Temperature"},
    {EventFlushPrime, "Flush / Prime"},
    {EventAlert, "Alert"},
    {EventVentValve, "Vent Valve"},
    {EventSolventSelect, "Solvent Select"},
    {EventStreamSelect, "Stream Select"},
}}};

} // namespace

CString EventTypeName(EventType type) {
    return eventNames.NameOf(type, "Unknown");
}

BOOL StringToEventType(EventType& type, const CString& name) {
    return eventNames.CodeOf(name.GetString(), type) ? TRUE : FALSE;
}
