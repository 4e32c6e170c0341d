#pragma once
// The parameters of a switch output event (Switch 1 to 4): On, Off, Toggle or Pulse with its width.
// An action no choice stands for (No change) marks none, and saving without a mark stores it again.

#include "editor/events/CRadioEventsDialog.h"

class CSwitchEventsDialog : public CRadioEventsDialog {
public:
    CSwitchEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event);
};
