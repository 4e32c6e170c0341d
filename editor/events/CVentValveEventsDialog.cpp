/*
 * Maps button 0 to the system and button 1 to vent; an action that is neither loads as the system
 * choice.
 */
#include "editor/events/CVentValveEventsDialog.h"

namespace {

const RadioActionTable ventValveActions{{ActionVentToSystem, ActionVentToVent}, ActionVentToSystem, 0};

} // namespace

CVentValveEventsDialog::CVentValveEventsDialog(UINT templateId, CWnd* parent,
                                               CCorvanMirelExternalEvent* event)
    : CRadioEventsDialog(templateId, parent, event, ventValveActions, PulseWidth::None) {}
