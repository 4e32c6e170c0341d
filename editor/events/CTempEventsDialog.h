#pragma once
// The parameters of a temperature setpoint event: a column setpoint (20 to 60 °C) or, hidden in this
// instrument, a sample setpoint (4 to 40 °C). A setpoint outside its range is shown as its minimum.

#include "editor/events/CEventDialog.h"

class CTempEventsDialog : public CEventDialog {
public:
    CTempEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event);

    static constexpr float minimumColumn = 20.0f;
    static constexpr float maximumColumn = 60.0f;
    static constexpr float minimumSample = 4.0f;
    static constexpr float maximumSample = 40.0f;

    int m_bRangeCheck = 1;
    // 0: column, 1: sample.
    int m_nChoice = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    static constexpr int columnChoice = 0;
    static constexpr int sampleChoice = 1;

    void ClampForChoice(int choice);
};
