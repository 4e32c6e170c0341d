/*
 * Plays mouse and key input into the current CWindowSession as direct calls. The input calls
 * record any key or button state, then go through SendMouse or SendKey, which pick the target and
 * leave pre-translation and sending to Deliver. Key state, cursor, capture and focus live in the
 * session and are read afresh for each message, so a handler that changes them redirects what
 * follows. Pending messages run between steps, so a release may meet windows that the press
 * created.
 */
#include "platform/window/WindowInput.h"

#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "platform/window/VirtualKeys.h"

#include <cctype>

namespace {

constexpr LPARAM keyDownBits = 1;
// Repeat count 1 with bits 30 and 31 set: the key was down before and is now going up.
constexpr LPARAM keyUpBits = static_cast<LPARAM>(0xC0000001u);

// Built from the session's key state, so callers must update that state before they send. A left
// press with Shift held gives 0x0001 | 0x0004 = 0x0005.
UINT HeldKeyFlags() {
    const CWindowSession& session = CWindowSession::Current();
    UINT flags = 0;
    if (session.Input().GetKeyState(VK_LBUTTON) != 0)
        flags |= MK_LBUTTON;
    if (session.Input().GetKeyState(VK_RBUTTON) != 0)
        flags |= MK_RBUTTON;
    if (session.Input().GetKeyState(VK_SHIFT) != 0)
        flags |= MK_SHIFT;
    if (session.Input().GetKeyState(VK_CONTROL) != 0)
        flags |= MK_CONTROL;
    return flags;
}

// FALSE when a PreTranslateMessage took the message.
bool Deliver(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    CWindowSession& session = CWindowSession::Current();
    MSG msg;
    msg.hwnd = target;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = session.Timers().GetTickCount();
    msg.pt = session.Input().GetCursorPos();
    if (session.PreTranslate(msg))
        return false;
    session.Send(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return true;
}

void SendMouse(UINT message, CPoint screenPoint) {
    CWindowSession& session = CWindowSession::Current();
    session.Input().SetCursorPos(screenPoint);
    const bool captured = session.Input().GetCapture() != nullptr;
    const HWND target =
        captured ? session.Input().GetCapture() : session.Input().WindowFromPoint(screenPoint);
    // A captured mouse skips WM_SETCURSOR. The low word is the hit code, the high word the mouse
    // message: 0x02010001 for WM_LBUTTONDOWN.
    if (target != nullptr && !captured)
        session.Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                     MAKELPARAM(static_cast<WORD>(HTCLIENT), static_cast<WORD>(message)));
    if (const CWnd* window = CWnd::FromHandle(target)) {
        CPoint client = screenPoint;
        window->ScreenToClient(&client);
        Deliver(target, message, HeldKeyFlags(), client.ToLParam());
    }
    session.DispatchPending();
}

UINT DownMessage(MouseButton button) {
    return button == MouseButton::Left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
}

UINT UpMessage(MouseButton button) {
    return button == MouseButton::Left ? WM_LBUTTONUP : WM_RBUTTONUP;
}

UINT KeyOf(MouseButton button) {
    return button == MouseButton::Left ? VK_LBUTTON : VK_RBUTTON;
}

// FALSE as well when no window has the focus.
bool SendKey(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND focus = CWindowSession::Current().Input().GetFocus();
    return focus != nullptr && Deliver(focus, message, wParam, lParam);
}

// The key goes down; FALSE when something took it before the focus window saw it.
bool PressDown(UINT virtualKey) {
    // The state is set first so that a WM_KEYDOWN handler that asks sees the key held.
    CWindowSession::Current().Input().SetKeyDown(virtualKey, true);
    const bool delivered = SendKey(WM_KEYDOWN, virtualKey, keyDownBits);
    CWindowSession::Current().DispatchPending();
    return delivered;
}

// The character of a key press; none is sent for a key something took first, as in the classic loop.
void SendCharacter(char ch) {
    // The cast keeps characters from 0x80 up positive: 0xE9 travels as 0xE9, not sign-extended.
    SendKey(WM_CHAR, static_cast<unsigned char>(ch), keyDownBits);
    CWindowSession::Current().DispatchPending();
}

// The character a key makes on its own, 0 for none.
char CharacterOf(UINT virtualKey, bool shift) {
    // Letter keys have the capital's code, so 0x41 gives 'a' without Shift and 'A' with it. Shift
    // has no effect on the other keys.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return static_cast<char>(shift ? virtualKey : std::tolower(static_cast<int>(virtualKey)));
    if (virtualKey >= '0' && virtualKey <= '9')
        return static_cast<char>(virtualKey);
    switch (virtualKey) {
    case VK_RETURN:
        return '\r';
    case VK_ESCAPE:
        return 0x1B;
    case VK_BACK:
        return '\b';
    case VK_TAB:
        return '\t';
    case VK_SPACE:
        return ' ';
    case VK_OEM_PERIOD:
        return '.';
    case VK_OEM_COMMA:
        return ',';
    case VK_OEM_MINUS:
        return '-';
    default:
        return 0;
    }
}

} // namespace

void WindowInput::MouseDown(CPoint screenPoint, MouseButton button) {
    CWindowSession::Current().Input().SetKeyDown(KeyOf(button), true);
    SendMouse(DownMessage(button), screenPoint);
}

void WindowInput::MouseMove(CPoint screenPoint) {
    SendMouse(WM_MOUSEMOVE, screenPoint);
}

void WindowInput::MouseUp(CPoint screenPoint, MouseButton button) {
    // Cleared before sending, so WM_LBUTTONUP no longer carries MK_LBUTTON.
    CWindowSession::Current().Input().SetKeyDown(KeyOf(button), false);
    SendMouse(UpMessage(button), screenPoint);
}

void WindowInput::Click(CPoint screenPoint, MouseButton button) {
    MouseDown(screenPoint, button);
    MouseUp(screenPoint, button);
}

void WindowInput::DoubleClick(CPoint screenPoint) {
    Click(screenPoint);
    SecondPress(screenPoint);
    MouseUp(screenPoint);
}

void WindowInput::SecondPress(CPoint screenPoint) {
    // In a double-click this runs after the first click, which may have changed what lies under
    // the point. No record there means a plain WM_LBUTTONDOWN.
    const HWND target = CWindowSession::Current().Input().WindowFromPoint(screenPoint);
    const WindowRecord* record = CWindowSession::Current().Windows().Find(target);
    const bool wantsDoubleClicks = record != nullptr && (record->windowClass->style & CS_DBLCLKS) != 0;
    CWindowSession::Current().Input().SetKeyDown(VK_LBUTTON, true);
    SendMouse(wantsDoubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, screenPoint);
}

// There is one move only, straight to `to`. A window that takes the capture on the press also gets
// the move and the release, even when `to` lies outside it.
void WindowInput::Drag(CPoint from, CPoint to) {
    MouseDown(from);
    MouseMove(to);
    MouseUp(to);
}

void WindowInput::Click(HWND window) {
    // The target is chosen again by position or capture, so another window lying over the centre
    // gets the click.
    Click(CenterOf(window));
}

void WindowInput::Click(HWND window, CPoint clientPoint) {
    if (const CWnd* object = CWnd::FromHandle(window)) {
        object->ClientToScreen(&clientPoint);
        Click(clientPoint);
    }
}

CPoint WindowInput::CenterOf(HWND window) {
    return CWindowSession::Current().Windows().ScreenRect(window).CenterPoint();
}

void WindowInput::KeyDown(UINT virtualKey) {
    PressDown(virtualKey);
}

void WindowInput::KeyUp(UINT virtualKey) {
    CWindowSession::Current().Input().SetKeyDown(virtualKey, false);
    SendKey(WM_KEYUP, virtualKey, keyUpBits);
    CWindowSession::Current().DispatchPending();
}

void WindowInput::PressKey(UINT virtualKey) {
    PressKey(virtualKey, false, false);
}

void WindowInput::PressKey(UINT virtualKey, bool shift, bool control) {
    CWindowSession& session = CWindowSession::Current();
    if (shift)
        session.Input().SetKeyDown(VK_SHIFT, true);
    if (control)
        session.Input().SetKeyDown(VK_CONTROL, true);
    // With Control held no WM_CHAR follows, whatever the key.
    const char ch = control ? 0 : CharacterOf(virtualKey, shift);
    if (PressDown(virtualKey) && ch != 0)
        SendCharacter(ch);
    // The modifiers are let go after KeyUp so that WM_KEYUP still finds them held. Only their
    // state is set; they send no key messages of their own.
    KeyUp(virtualKey);
    session.Input().SetKeyDown(VK_SHIFT, false);
    session.Input().SetKeyDown(VK_CONTROL, false);
}

void WindowInput::TypeText(std::string_view text) {
    // WM_CHAR carries the character itself, not one derived from the key, so case and symbols
    // without a key survive: '(' has key 0 but still sends 0x28.
    for (char ch : text) {
        const UINT virtualKey = VirtualKeyOf(ch);
        if (PressDown(virtualKey))
            SendCharacter(ch);
        KeyUp(virtualKey);
    }
}

void WindowInput::TypeText(HWND window, std::string_view text) {
    CWindowSession::Current().Input().SetFocus(window);
    TypeText(text);
}

UINT WindowInput::VirtualKeyOf(char ch) {
    // isalpha and isdigit need a value in unsigned char's range; other negative values are
    // undefined behaviour. 'q' becomes 0x51.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (std::isalpha(c))
        return static_cast<UINT>(std::toupper(c));
    if (std::isdigit(c))
        return c;
    switch (ch) {
    case ' ':
        return VK_SPACE;
    case '\r':
    case '\n':
        return VK_RETURN;
    case '\t':
        return VK_TAB;
    case '\b':
        return VK_BACK;
    case '.':
        return VK_OEM_PERIOD;
    case ',':
        return VK_OEM_COMMA;
    case '-':
        return VK_OEM_MINUS;
    case '+':
    case '=':
        return VK_OEM_PLUS;
    case '/':
        return VK_OEM_2;
    default:
        return 0;
    }
}
