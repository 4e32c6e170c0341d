/*
 * Binds two stream positions to the shared radio dialog; an action outside the table marks
 * position 1, which a save then stores.
 */
#include "editor/events/CStreamSelectEventsDialog.h"

namespace {

const RadioActionTable streamSelectActions{
    {ActionStreamPosition1, ActionStreamPosition2}, ActionStreamPosition1, 0};

} // namespace

CStreamSelectEventsDialog::CStreamSelectEventsDialog(UINT templateId, CWnd* parent,
                                                     CCorvanMirelExternalEvent* event)
    : CRadioEventsDialog(templateId, parent, event, streamSelectActions, PulseWidth::None) {}
