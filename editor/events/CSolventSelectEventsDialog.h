#pragma once
// The parameters of a solvent select event: solvent A1, A2 or A3.

#include "editor/events/CRadioEventsDialog.h"

class CSolventSelectEventsDialog : public CRadioEventsDialog {
public:
    CSolventSelectEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event);
};
