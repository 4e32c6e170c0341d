/*
 * Edits a temperature setpoint whose permitted range depends on whether the event is for the
 * column or the sample. Loading picks the choice from the action and clamps the parameter to that
 * range before the controls are filled; saving tests the typed value against the same range, then
 * stores the matching action.
 */
#include "editor/events/CTempEventsDialog.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataValidation.h"
#include "resources/dialogs/TimedEventsIds.h"

CTempEventsDialog::CTempEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event)
    : CEventDialog(templateId, parent, event) {
    // An event with any other action keeps its parameter here; it is clamped as a column setpoint
    // when the controls are loaded.
    if (m_pEvent->Action() == ActionColumnTemperature)
        ClampForChoice(columnChoice);
    else if (m_pEvent->Action() == ActionSampleTemperature)
        ClampForChoice(sampleChoice);
}

void CTempEventsDialog::DoDataExchange(CDataExchange* exchange) {
    if (!exchange->m_bSaveAndValidate) {
        CEventDialog::DoDataExchange(exchange);
        m_nChoice = m_pEvent->Action() == ActionSampleTemperature ? sampleChoice : columnChoice;
        // Any action but a sample setpoint is shown as a column setpoint, a new event's included.
        ClampForChoice(m_nChoice);
    }
    // The hidden choice first, so that a refused setpoint focuses its edit.
    DDX_Radio(exchange, IDC_EVENT_TEMP_COLUMN, m_nChoice);
    DDX_Text(exchange, IDC_EVENT_TEMPERATURE, m_pEvent->Parameter());
    if (m_bRangeCheck) {
        if (m_nChoice == sampleChoice)
            DDV_MinMaxFloat(exchange, m_pEvent->Parameter(), minimumSample, maximumSample);
        else
            DDV_MinMaxFloat(exchange, m_pEvent->Parameter(), minimumColumn, maximumColumn);
    }
    if (exchange->m_bSaveAndValidate) {
        m_pEvent->Action() = m_nChoice == sampleChoice ? ActionSampleTemperature : ActionColumnTemperature;
        CEventDialog::DoDataExchange(exchange);
    }
}

// The choice matters for the result: 15 stays 15 as a sample setpoint but becomes 20 as a column
// one.
void CTempEventsDialog::ClampForChoice(int choice) {
    if (choice == sampleChoice)
        ClampParameter(minimumSample, maximumSample, minimumSample);
    else
        ClampParameter(minimumColumn, maximumColumn, minimumColumn);
}
