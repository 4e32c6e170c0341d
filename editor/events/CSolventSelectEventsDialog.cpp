/*
 * Supplies three solvents to the shared radio dialog; an action outside the table loads as A1,
 * which is also stored when nothing is marked.
 */
#include "editor/events/CSolventSelectEventsDialog.h"

namespace {

const RadioActionTable solventSelectActions{
    {ActionSolventA1, ActionSolventA2, ActionSolventA3}, ActionSolventA1, 0};

} // namespace

CSolventSelectEventsDialog::CSolventSelectEventsDialog(UINT templateId, CWnd* parent,
                                                       CCorvanMirelExternalEvent* event)
    : CRadioEventsDialog(templateId, parent, event, solventSelectActions, PulseWidth::None) {}
