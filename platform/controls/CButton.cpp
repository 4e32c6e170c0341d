/*
 * Gives typed calls for the button messages. The check, pushed state and image live in the
 * window's behaviour, so these methods send BM_ messages and keep no copy. For owner drawing, the
 * reflected WM_DRAWITEM arrives through the message map and ends in the virtual DrawItem.
 */
#include "platform/controls/CButton.h"

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlMessages.h"

const CRuntimeClass CButton::runtimeClass = RuntimeClassFor<CButton, CWnd>("CButton");

const MessageTable& CButton::GetThisMessageMap() {
    static const MessageTable table{
        &CWnd::GetThisMessageMap(),
        {
            OnMessage(WM_REFLECT_BASE + WM_DRAWITEM, &CButton::OnReflectedDrawItem),
        }};
    return table;
}

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // The window class must be registered before a window of that class can be created.
    ControlClasses::Register();
    return CWnd::Create(WC_BUTTON, caption, style, rect, parent, id);
}

int CButton::GetCheck() const {
    return static_cast<int>(SendMessage(BM_GETCHECK));
}

void CButton::SetCheck(int check) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
}

UINT CButton::GetState() const {
    return static_cast<UINT>(SendMessage(BM_GETSTATE));
}

void CButton::SetState(BOOL pushed) {
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(pushed));
}

UINT CButton::GetButtonStyle() const {
    // The low word holds the BS_ flags such as BS_NOTIFY as well as the type.
    return GetStyle() & 0xFFFF;
}

void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    SendMessage(BM_SETSTYLE, style, redraw);
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(
        SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP));
}

// Draws nothing unless a derived class overrides it.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

LRESULT CButton::OnReflectedDrawItem(WPARAM, LPARAM drawItem) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(drawItem));
    return TRUE;
}
