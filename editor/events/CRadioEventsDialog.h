#pragma once
// The event dialogs whose action is a choice of radio buttons (switch, alert, stream select, solvent
// select, vent valve). A click on a choice stores its action into the event at once; with a pulse
// width, the width edit is enabled and range-tested only while the choice stands for Pulse.

#include "editor/events/CEventDialog.h"
#include "editor/events/RadioActionTable.h"

class CRadioEventsDialog : public CEventDialog {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    enum class PulseWidth { None, Shown };

    static constexpr float minimumWidth = 0.01f;
    static constexpr float maximumWidth = 10.0f;

    // The choice index the radio group exchanges: 0 for its first button, -1 for none.
    int m_nChoice = 0;

protected:
    CRadioEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event,
                       const RadioActionTable& actions, PulseWidth width);

    void DoDataExchange(CDataExchange* exchange) override;

private:
    void OnChoiceClicked(UINT id);
    void ExchangePulseWidth(CDataExchange* exchange);

    const RadioActionTable& m_actions;
    PulseWidth m_width;
};
