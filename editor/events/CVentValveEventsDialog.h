#pragma once
// The parameters of a vent valve event: to the system or to vent.

#include "editor/events/CRadioEventsDialog.h"

class CVentValveEventsDialog : public CRadioEventsDialog {
public:
    CVentValveEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event);
};
