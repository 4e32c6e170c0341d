/*
 * Base for child dialogs that edit an event through a pointer they do not own, so the event must
 * outlive them. It swallows Enter and stops Tab at the ends of the dialog, finding those ends by
 * control id.
 */
#include "editor/events/CEventDialog.h"

#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"

CEventDialog::CEventDialog(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event)
    : CDialog(templateId, parent)
    , m_pEvent(event) {}

BOOL CEventDialog::Create(UINT templateId, CWnd* parent, CCorvanMirelExternalEvent* event) {
    // Set before the window is created, so an exchange run during creation already sees the new
    // event.
    m_pEvent = event;
    return CDialog::Create(templateId, parent);
}

BOOL CEventDialog::RecordTabStops() {
    if (m_hWnd == nullptr)
        return 0;
    SetFocus();
    const CWnd* focus = GetFocus();
    // Focus may not have landed on a control of this dialog, and then there is no first stop to
    // record.
    if (focus == nullptr || !IsChild(focus))
        return 0;
    RecordTabStopsFrom(*focus);
    return 1;
}

void CEventDialog::RecordTabStopsFrom(const CWnd& first) {
    // The backward search wraps, so from the first control it yields the last; a lone control
    // becomes both ends.
    const CWnd* previous = GetNextDlgTabItem(const_cast<CWnd*>(&first), TRUE);
    m_firstTabStop = static_cast<UINT>(first.GetDlgCtrlID());
    m_lastTabStop = static_cast<UINT>(previous != nullptr ? previous->GetDlgCtrlID() : first.GetDlgCtrlID());
}

BOOL CEventDialog::PreTranslateMessage(MSG* message) {
    if (message != nullptr && message->message == WM_KEYDOWN) {
        if (message->wParam == VK_RETURN || IsTabAtEnd(*message))
            return TRUE;
    }
    return CDialog::PreTranslateMessage(message);
}

bool CEventDialog::IsTabAtEnd(const MSG& message) {
    if (message.wParam != VK_TAB)
        return false;
    // A choice enables or disables the width edit, so the ends are taken afresh at each Tab.
    if (const CWnd* first = GetNextDlgTabItem(nullptr))
        RecordTabStopsFrom(*first);
    const CWnd* focus = GetFocus();
    if (focus == nullptr)
        return false;
    const UINT focusId = static_cast<UINT>(focus->GetDlgCtrlID());
    // The high bit of the key state means Shift is down.
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    return (focusId == m_lastTabStop && !shift) || (focusId == m_firstTabStop && shift);
}

void CEventDialog::DoDataExchange(CDataExchange*) {}

void CEventDialog::ClampParameter(float minimum, float maximum, float fallback) {
    float& parameter = m_pEvent->Parameter();
    // The negated test also sends NaN to the fallback.
    if (!(parameter >= minimum && parameter <= maximum))
        parameter = fallback;
}
