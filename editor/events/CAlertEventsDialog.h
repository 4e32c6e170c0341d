#pragma once
// The parameters of an alert event: On, Off or Pulse with its width. Any other action shows On.

#include "editor/events/CRadioEventsDialog.h"

class CAlertEventsDialog : public CRadioEventsDialog {
public:
    CAlertEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event);
};
