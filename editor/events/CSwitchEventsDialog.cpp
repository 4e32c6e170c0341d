#include "editor/events/CSwitchEventsDialog.h"

namespace {

const RadioActionTable actions{{ActionOn, ActionOff, ActionToggle, ActionPulse}, ActionNoChange, -1};

} // namespace

CSwitchEventsDialog::CSwitchEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event)
    : CRadioEventsDialog(templateId, parent, event, actions, PulseWidth::Shown) {}
