/*
 * Moves values between a document's data and a dialog's controls in two stages, with the page's
 * own members in between. DoDocDataExchange covers document and members, UpdateData covers members
 * and controls, and loading and saving run them in opposite orders. The window starts hidden, and
 * the owning view decides when to show the page.
 */
#include "host/framework/CGenericPropertyPage.h"

#include "host/framework/CGenericPropertyView.h"
#include "platform/frames/CDocument.h"

const CRuntimeClass CGenericPropertyPage::runtimeClass =
    RuntimeClassFor<CGenericPropertyPage, CDialog>("CGenericPropertyPage");

const MessageTable& CGenericPropertyPage::GetThisMessageMap() {
    static const MessageTable table{&CDialog::GetThisMessageMap(), {}};
    return table;
}

CGenericPropertyPage::CGenericPropertyPage(LPCTSTR templateName, LPCTSTR tabCaption, CWnd* parent, void*)
    : CDialog(templateName, parent)
    , m_strTemplateName(templateName)
    , m_strTabCaption(tabCaption) {}

void CGenericPropertyPage::OnUpdate(LPARAM, CObject*) {
    // Without a window there are no controls to fill; the view loads the page when it shows it.
    if (m_hWnd != nullptr)
        LoadFromDocument();
}

BOOL CGenericPropertyPage::Create(CWnd* parent) {
    return Create(m_strTemplateName, parent);
}

BOOL CGenericPropertyPage::Create(LPCTSTR templateName, CWnd* parent) {
    if (!CDialog::Create(templateName, parent))
        return FALSE;
    // Kept only after success, so a failed attempt leaves the earlier name for the next
    // Create(parent).
    m_strTemplateName = templateName;
    // Pages are children whatever their template says; the view shows one at a time.
    ShowWindow(SW_HIDE);
    ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
    if (parent != nullptr && GetParent() != parent)
        SetParent(parent);
    return TRUE;
}

BOOL CGenericPropertyPage::DoDocDataExchange(BOOL) {
    return TRUE;
}

CString CGenericPropertyPage::GetToolTipText() {
    return m_strTabCaption;
}

BOOL CGenericPropertyPage::LoadFromDocument() {
    // The controls are filled even when the exchange fails, so they show whatever the members
    // hold; the failure still reaches the caller.
    const BOOL loaded = DoDocDataExchange(FALSE);
    return UpdateData(FALSE) && loaded;
}

BOOL CGenericPropertyPage::SaveToDocument() {
    // A value refused by UpdateData ends the save here, before DoDocDataExchange can pass anything
    // to the document.
    return UpdateData(TRUE) && DoDocDataExchange(TRUE);
}

BOOL CGenericPropertyPage::EnableControl(BOOL bEnable, UINT controlId) {
    CWnd* control = GetDlgItem(static_cast<int>(controlId));
    if (control == nullptr)
        return FALSE;
    control->EnableWindow(bEnable);
    return TRUE;
}

BOOL CGenericPropertyPage::ShowControlWindow(UINT controlId, int show) {
    CWnd* control = GetDlgItem(static_cast<int>(controlId));
    if (control == nullptr)
        return FALSE;
    control->ShowWindow(show);
    return TRUE;
}

void CGenericPropertyPage::SetModifiedFlag(BOOL modified) {
    if (m_pView != nullptr && m_pView->GetDocument() != nullptr)
        m_pView->GetDocument()->SetModifiedFlag(modified);
}
