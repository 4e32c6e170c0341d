/*
 * Turns Tab, Enter and Escape into focus moves and WM_COMMAND messages for a dialog. A message is
 * filtered in turn by its kind, its key, whether the focus lies in the dialog and whether the
 * focused control claims the key. The action happens on the key-down, and the character message
 * that follows is only swallowed. Nothing is remembered between messages: focus and Shift are read
 * afresh.
 */
#include "platform/dialogs/DialogKeyboard.h"

#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DialogItems.h"
#include "platform/dialogs/DialogMessages.h"
#include "platform/window/CWnd.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"

namespace {

// The dialog key a key-down or character message stands for, 0 for any other.
UINT DialogKeyOf(const MSG& message) {
    if (message.message == WM_KEYDOWN) {
        const auto key = static_cast<UINT>(message.wParam);
        return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE ? key : 0;
    }
    // Every other message is read as a character, so the caller must let through only WM_KEYDOWN
    // and WM_CHAR. The character codes are mapped to the virtual keys used for key-downs.
    switch (message.wParam) {
    case '\t':
        return VK_TAB;
    case '\r':
        return VK_RETURN;
    case 0x1B:
        return VK_ESCAPE;
    default:
        return 0;
    }
}

// Asks the window that has the focus, which may lie deeper than the dialog's direct child. The
// message goes along so that the control can decide by key.
bool ControlKeepsKey(HWND focus, const MSG& message, UINT key) {
    const auto wants =
        static_cast<UINT>(::SendMessage(focus, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&message)));
    return (wants & DLGC_WANTALLKEYS) != 0 || (key == VK_TAB && (wants & DLGC_WANTTAB) != 0);
}

} // namespace

BOOL DialogKeyboard::Process(CWnd& dialog, const MSG& message, bool navigationOnly) {
    if (message.message != WM_KEYDOWN && message.message != WM_CHAR)
        return FALSE;
    const UINT key = DialogKeyOf(message);
    if (key == 0 || (navigationOnly && key != VK_TAB))
        return FALSE;
    const HWND focus = ::GetFocus();
    const CWnd* control = DialogItems::ChildHolding(dialog, focus);
    // The dialog itself may hold the focus; `control` is then null and no control is asked about
    // the key.
    if (focus != dialog.m_hWnd && control == nullptr)
        return FALSE;
    if (control != nullptr && ControlKeepsKey(focus, message, key))
        return FALSE;
    // The key-down did the work; its character must not reach the control.
    if (message.message == WM_CHAR)
        return TRUE;
    switch (key) {
    case VK_TAB:
        // An unmoved focus leaves the Tab key-down untaken, whereas Enter and Escape count as
        // taken even when no button could be pressed.
        return MoveFocus(dialog, focus) ? TRUE : FALSE;
    case VK_RETURN:
        PressDefaultButton(dialog, focus);
        return TRUE;
    default:
        PressButton(dialog, IDCANCEL);
        return TRUE;
    }
}

bool DialogKeyboard::MoveFocus(CWnd& dialog, HWND focus) {
    // GetKeyState sets the high bit while a key is down, which makes the result negative.
    const bool backwards = ::GetKeyState(VK_SHIFT) < 0;
    CWnd* next = DialogItems::NextTabItem(dialog, CWnd::FromHandle(focus), backwards);
    if (next == nullptr)
        return false;
    DialogItems::GotoControl(next);
    return true;
}

void DialogKeyboard::PressButton(CWnd& dialog, UINT id) {
    const HWND button = ::GetDlgItem(dialog.m_hWnd, static_cast<int>(id));
    // Only a disabled button blocks the command. Without a button it is still sent, with a null
    // handle, so Escape works in a dialog that has no Cancel button.
    if (button != nullptr && !::IsWindowEnabled(button))
        return;
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                       reinterpret_cast<LPARAM>(button));
}

void DialogKeyboard::PressDefaultButton(CWnd& dialog, HWND focus) {
    const CWnd* control = DialogItems::ChildHolding(dialog, focus);
    // Only a direct child counts: a push button nested deeper falls through to the default button.
    if (control != nullptr && control->m_hWnd == focus && DialogItems::IsPushButton(focus)) {
        PressButton(dialog, static_cast<UINT>(::GetDlgCtrlID(focus)));
        return;
    }
    const auto defaultId = static_cast<DWORD>(dialog.SendMessage(DM_GETDEFID));
    // The high word marks a real answer: 0x534B0001 presses button 1, while a plain 0 presses
    // nothing.
    if (HIWORD(defaultId) == DC_HASDEFID)
        PressButton(dialog, LOWORD(defaultId));
}
