#pragma once
// The flush / prime event, which has no parameters: saving stores its action, the parameter stays.

#include "editor/events/CEventDialog.h"

class CWetPrimeDialog : public CEventDialog {
public:
    CWetPrimeDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};
