/*
 * Moves the state of a radio group between the controls and the edited event, translating through
 * the action table that the subclass passes in. Loading runs the base exchange first and then
 * derives the choice from the stored action; saving reads the controls, stores the action and runs
 * the base exchange last.
 */
#include "editor/events/CRadioEventsDialog.h"

#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataValidation.h"
#include "resources/dialogs/TimedEventsIds.h"

const MessageTable& CRadioEventsDialog::GetThisMessageMap() {
    static const MessageTable table{&CDialog::GetThisMessageMap(),
                                    {
                                        OnControlRange(BN_CLICKED, IDC_EVENT_CHOICE_1, IDC_EVENT_CHOICE_3,
                                                       &CRadioEventsDialog::OnChoiceClicked),
                                    }};
    return table;
}

// The table is held by reference, so it must outlive the dialog.
CRadioEventsDialog::CRadioEventsDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event,
                                       const RadioActionTable& actions, PulseWidth width)
    : CEventDialog(templateId, parent, event)
    , m_actions(actions)
    , m_width(width) {
    // Runs whatever the width setting, so kinds without a width edit have their parameter clamped
    // too.
    ClampParameter(minimumWidth, maximumWidth, minimumWidth);
}

void CRadioEventsDialog::DoDataExchange(CDataExchange* exchange) {
    if (!exchange->m_bSaveAndValidate) {
        CEventDialog::DoDataExchange(exchange);
        m_nChoice = m_actions.ChoiceFor(m_pEvent->Action());
    }
    DDX_Radio(exchange, IDC_EVENT_CHOICE_1, m_nChoice);
    if (m_width == PulseWidth::Shown)
        ExchangePulseWidth(exchange);
    if (exchange->m_bSaveAndValidate) {
        m_pEvent->Action() = m_actions.ActionFor(m_nChoice);
        CEventDialog::DoDataExchange(exchange);
    }
}

void CRadioEventsDialog::ExchangePulseWidth(CDataExchange* exchange) {
    DDX_Text(exchange, IDC_EVENT_PULSE_WIDTH, m_pEvent->Parameter());
    // Relies on the choice already exchanged by the caller; with no button marked, the table's
    // unmarked action decides, which for a switch leaves the edit disabled.
    const bool pulse = m_actions.ActionFor(m_nChoice) == ActionPulse;
    if (CWnd* edit = GetDlgItem(IDC_EVENT_PULSE_WIDTH))
        edit->EnableWindow(pulse ? TRUE : FALSE);
    if (pulse)
        DDV_MinMaxFloat(exchange, m_pEvent->Parameter(), minimumWidth, maximumWidth);
}

void CRadioEventsDialog::OnChoiceClicked(UINT) {
    UpdateData(TRUE);
}
