/*
 * Turns an action code into its list text through one constant table, answering "Unknown" for a
 * code the table does not hold.
 */
#include "host/method/ActionType.h"

#include "host/method/CodeNameTable.h"

namespace {

// The codes have gaps, 5 to 9 for one, so a row is found by search and not by index.
constexpr CodeNameTable<ActionType, 15> actionNames{{{
    {ActionOn, "On"},
    {ActionOff, "Off"},
    {ActionToggle, "Toggle"},
    {ActionPulse, "Pulse"},
    {ActionNoChange, "No Change"},
    {ActionSampleTemperature, "Sample Temp"},
    {ActionColumnTemperature, "Column Temp"},
    {ActionFlushPrime, "Flush / Prime"},
    {ActionStreamPosition1, "Position 1"},
    {ActionStreamPosition2, "Position 2"},
    {ActionSolventA1, "Solvent A1"},
    {ActionSolventA2, "Solvent A2"},
    {ActionSolventA3, "Solvent A3"},
    {ActionVentToSystem, "System"},
    {ActionVentToVent, "Vent"},
}}};

} // namespace

CString ActionTypeName(ActionType action) {
    return actionNames.NameOf(action, "Unknown");
}
