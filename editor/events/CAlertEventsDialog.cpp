#include "editor/events/CAlertEventsDialog.h"

namespace {

const RadioActionTable actions{{ActionOn, ActionOff, ActionPulse}, ActionOn, 0};

} // namespace

CAlertEventsDialog::CAlertEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event)
    : CRadioEventsDialog(templateId, parent, event, actions, PulseWidth::Shown) {}
