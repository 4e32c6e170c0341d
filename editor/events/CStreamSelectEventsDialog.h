#pragma once
// The parameters of a stream select event: position 1 or 2.

#include "editor/events/CRadioEventsDialog.h"

class CStreamSelectEventsDialog : public CRadioEventsDialog {
public:
    CStreamSelectEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event);
};
