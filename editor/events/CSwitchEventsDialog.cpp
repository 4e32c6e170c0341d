/*
 * Gives the shared radio dialog four output actions; Pulse is index 3, the choice that enables the
 * width edit.
 */
#include "editor/events/CSwitchEventsDialog.h"

namespace {

const RadioActionTable switchActions{{ActionOn, ActionOff, ActionToggle, ActionPulse}, ActionNoChange, -1};

} // namespace

CSwitchEventsDialog::CSwitchEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event)
    : CRadioEventsDialog(templateId, parent, event, switchActions, PulseWidth::Shown) {}
