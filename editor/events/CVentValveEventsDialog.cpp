#include "editor/events/CVentValveEventsDialog.h"

namespace {

const RadioActionTable actions{{ActionVentToSystem, ActionVentToVent}, ActionVentToSystem, 0};

} // namespace

CVentValveEventsDialog::CVentValveEventsDialog(UINT templateId, CWnd* parent,
                                               CCorvanMirelExternalEvent* event)
    : CRadioEventsDialog(templateId, parent, event, actions, PulseWidth::None) {}
