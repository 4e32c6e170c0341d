#include "editor/events/CEventDialog.h"

#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"

CEventDialog::CEventDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event)
    : CDialog(templateId, parent)
    , m_pEvent(event) {}

BOOL CEventDialog::Create(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event) {
    m_pEvent = event;
    if (!CDialog::Create(templateId, parent))
        return FALSE;
    RecordTabStops();
    return TRUE;
}

BOOL CEventDialog::RecordTabStops() {
    if (m_hWnd == nullptr)
        return 0;
    SetFocus();
    const CWnd* focus = GetFocus();
    if (focus == nullptr || !IsChild(focus))
        return 0;
    const CWnd* previous = GetNextDlgTabItem(const_cast<CWnd*>(focus), TRUE);
    m_firstTabStop = static_cast<UINT>(focus->GetDlgCtrlID());
    m_lastTabStop = static_cast<UINT>(previous != nullptr ? previous->GetDlgCtrlID() : focus->GetDlgCtrlID());
    return 1;
}

BOOL CEventDialog::PreTranslateMessage(MSG* message) {
    if (message != nullptr && message->message == WM_KEYDOWN) {
        if (message->wParam == VK_RETURN || IsTabAtEnd(*message))
            return TRUE;
    }
    return CDialog::PreTranslateMessage(message);
}

bool CEventDialog::IsTabAtEnd(const MSG& message) const {
    if (message.wParam != VK_TAB || m_firstTabStop == 0)
        return false;
    const CWnd* focus = GetFocus();
    if (focus == nullptr)
        return false;
    const UINT focusId = static_cast<UINT>(focus->GetDlgCtrlID());
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    return (focusId == m_lastTabStop && !shift) || (focusId == m_firstTabStop && shift);
}

void CEventDialog::DoDataExchange(CDataExchange*) {}

void CEventDialog::ClampParameter(float minimum, float maximum, float fallback) {
    float& parameter = m_pEvent->Parameter();
    if (!(parameter >= minimum && parameter <= maximum))
        parameter = fallback;
}
