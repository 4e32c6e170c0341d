/*
 * Implements a dialog that records what happens to it. Messages and lamp events are routed through
 * static tables to small handlers, which append a line to m_log, mostly with the state read from
 * the controls at that moment. Member values move to and from the controls only in DoDataExchange,
 * so handlers query the controls and not the members.
 */
#include "EveryControlDialog.h"

#include "data/dialog_ids.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataValidation.h"

const MessageTable& CEveryControlDialog::GetThisMessageMap() {
    // Linked to the CDialog table, which serves whatever has no entry here. The range entry covers
    // each id from IDC_A1 to IDC_A3, so those ids must stay in sequence; its handler is told which
    // one was clicked.
    static const MessageTable table{
        &CDialog::GetThisMessageMap(),
        {
            OnControlRange(BN_CLICKED, IDC_A1, IDC_A3, &CEveryControlDialog::OnRadioClicked),
            OnControl(BN_CLICKED, IDC_HEATER, &CEveryControlDialog::OnHeaterClicked),
            OnControl(EN_CHANGE, IDC_NAME, &CEveryControlDialog::OnNameChanged),
            OnControl(CBN_SELCHANGE, IDC_SPEED, &CEveryControlDialog::OnSpeedChanged),
            OnCommand(IDC_APPLY, &CEveryControlDialog::OnApply),
        }};
    return table;
}

const EventTable& CEveryControlDialog::GetThisEventMap() {
    static const EventTable table{&CDialog::GetThisEventMap(),
                                  {
                                      OnEvent(IDC_LAMP, DISPID_CLICK, &CEveryControlDialog::OnLampClicked),
                                  }};
    return table;
}

CEveryControlDialog::CEveryControlDialog(CWnd* parent)
    : CDialog(IDD_EVERY_CONTROL, parent) {}

BOOL CEveryControlDialog::OnInitDialog() {
    const BOOL focusFirst = CDialog::OnInitDialog();
    // Must follow the base call: that fills the controls, and setting the name field can raise
    // EN_CHANGE, which would leave an entry before the test has done anything.
    m_log.clear();
    return focusFirst;
}

void CEveryControlDialog::DoDataExchange(CDataExchange* exchange) {
    DDX_Text(exchange, IDC_COUNT, m_count);
    // A DDV call checks the control handled by the DDX call just before it, so each pair must stay
    // together.
    DDV_MinMaxInt(exchange, m_count, 1, 31);
    DDX_Text(exchange, IDC_VOLUME, m_volume);
    DDV_MinMaxFloat(exchange, m_volume, 0.01f, 50.0f);
    DDX_Text(exchange, IDC_NAME, m_name);
    DDX_Check(exchange, IDC_HEATER, m_heater);
    // Exchanges a zero-based position in the group that starts at IDC_A1: the initial m_solvent of
    // 1 checks IDC_A2, for which Checks() gives "010".
    DDX_Radio(exchange, IDC_A1, m_solvent);
    DDX_CBString(exchange, IDC_PORT, m_port);
    DDX_CBIndex(exchange, IDC_SPEED, m_speed);
    DDX_Control(exchange, IDC_LAMP, m_lamp);
}

void CEveryControlDialog::OnOK() {
    // Logged before the base call, so the attempt is recorded even if the base class turns the
    // entered data down.
    Log("OnOK");
    CDialog::OnOK();
}

void CEveryControlDialog::OnCancel() {
    Log("OnCancel");
    CDialog::OnCancel();
}

std::string CEveryControlDialog::Checks() const {
    std::string marks;
    for (int id : {IDC_A1, IDC_A2, IDC_A3})
        marks += IsDlgButtonChecked(id) == BST_CHECKED ? '1' : '0';
    return marks;
}

void CEveryControlDialog::OnRadioClicked(UINT id) {
    Log("clicked " + std::to_string(id) + " marks " + Checks());
}

void CEveryControlDialog::OnHeaterClicked() {
    Log(std::string("heater clicked, ") +
        (IsDlgButtonChecked(IDC_HEATER) == BST_CHECKED ? "checked" : "unchecked"));
}

void CEveryControlDialog::OnNameChanged() {
    CString text;
    GetDlgItemText(IDC_NAME, text);
    Log("name \"" + text.GetStdString() + "\"");
}

void CEveryControlDialog::OnSpeedChanged() {
    // The index is zero-based, and -1 if nothing is selected.
    Log("speed " + std::to_string(SendDlgItemMessage(IDC_SPEED, CB_GETCURSEL)));
}

void CEveryControlDialog::OnApply() {
    Log("apply");
}

void CEveryControlDialog::OnLampClicked() {
    Log("lamp clicked");
}
