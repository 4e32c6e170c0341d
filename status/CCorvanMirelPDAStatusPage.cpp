/*
 * Turns a status record into two texts and paints them in owner-drawn fields. UpdateFromStatus
 * stores the record, prepares the texts and invalidates the fields; Windows then sends
 * WM_DRAWITEM, and OnDrawItem paints from the stored texts. Drawing never reads the record itself,
 * so a changed value shows only after UpdateFromStatus has run.
 */
#include "status/CCorvanMirelPDAStatusPage.h"

#include "platform/gdi/GdiTypes.h"
#include "resources/dialogs/DetectorStatusPageIds.h"
#include "status/StatusValueField.h"

const CRuntimeClass CCorvanMirelPDAStatusPage::runtimeClass =
    RuntimeClassFor<CCorvanMirelPDAStatusPage, CGenericPropertyPage>("CCorvanMirelPDAStatusPage");

const MessageTable& CCorvanMirelPDAStatusPage::GetThisMessageMap() {
    static const MessageTable table{&CGenericPropertyPage::GetThisMessageMap(),
                                    {
                                        On<WM_DRAWITEM>(&CCorvanMirelPDAStatusPage::OnDrawItem),
                                    }};
    return table;
}

CCorvanMirelPDAStatusPage::CCorvanMirelPDAStatusPage()
    : CCorvanMirelPDAStatusPage("CorvanMirel_PDAStatusPage") {}

CCorvanMirelPDAStatusPage::CCorvanMirelPDAStatusPage(LPCTSTR templateName)
    : CGenericPropertyPage(templateName, "PDA Status") {}

// OnDrawItem tells the fields apart by these same ids, so a new field has to be added in both
// places.
StatusFieldSet CCorvanMirelPDAStatusPage::ValueFields() {
    return {IDC_PDA_SCAN_NUMBER, IDC_PDA_CURRENT_STATE};
}

int CCorvanMirelPDAStatusPage::UpdateFromStatus(CCorvanMirelStatus& record, int direction) {
    // Direction 0 overwrites the caller's record; any other value is taken as an update.
    if (direction == 0) {
        record = m_status;
        return 1;
    }
    m_status = record;
    m_strCurrentState = m_status.GetStatusInfo();
    // An empty status text is replaced here, so the field is not left blank.
    if (m_strCurrentState.IsEmpty())
        m_strCurrentState = "Not Installed";
    m_strScanNumber.Format("%i", m_status.dadScan);
    m_valueFields.InvalidateAll(*this);
    return 1;
}

void CCorvanMirelPDAStatusPage::OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem) {
    const CString* text = nullptr;
    if (controlId == static_cast<int>(IDC_PDA_SCAN_NUMBER))
        text = &m_strScanNumber;
    else if (controlId == static_cast<int>(IDC_PDA_CURRENT_STATE))
        text = &m_strCurrentState;
    // Other items are left entirely alone, the default drawing included.
    if (text == nullptr || drawItem == nullptr)
        return;
    // Paints the text before the base handler gets the same item.
    StatusValueField::Draw(*drawItem, StatusValueField::WithoutLeadingBlanks(*text), DT_CENTER);
    CGenericPropertyPage::OnDrawItem(controlId, drawItem);
}
