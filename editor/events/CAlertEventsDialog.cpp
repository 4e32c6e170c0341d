/*
 * Configures the shared radio dialog with three alert actions, On as default and the pulse width
 * shown.
 */
#include "editor/events/CAlertEventsDialog.h"

namespace {

const RadioActionTable alertActions{{ActionOn, ActionOff, ActionPulse}, ActionOn, 0};

} // namespace

CAlertEventsDialog::CAlertEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event)
    : CRadioEventsDialog(templateId, parent, event, alertActions, PulseWidth::Shown) {}
