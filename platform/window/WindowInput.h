#pragma once
// Input as a person gives it, at the window level. Mouse events go to the window holding the
// capture, else to the window under the point (WM_SETCURSOR first), in client coordinates. Keys
// go to the focus window after PreTranslateMessage of it and its parents had their chance.
// Points are screen coordinates. Each call ends with the session's pending messages dispatched.

#include "platform/base/CPoint.h"
#include "platform/base/Types.h"

#include <string_view>

enum class MouseButton { Left, Right };

class WindowInput {
public:
    static void MouseDown(CPoint screenPoint, MouseButton button = MouseButton::Left);
    static void MouseMove(CPoint screenPoint);
    static void MouseUp(CPoint screenPoint, MouseButton button = MouseButton::Left);
    static void Click(CPoint screenPoint, MouseButton button = MouseButton::Left);
    static void DoubleClick(CPoint screenPoint);
    // The second press of a double-click: WM_LBUTTONDBLCLK to a window whose class wants
    // double-clicks, WM_LBUTTONDOWN to any other.
    static void SecondPress(CPoint screenPoint);
    // Press at `from`, move to `to` with the button held, release there.
    static void Drag(CPoint from, CPoint to);
    // At the window's centre, or at a point of its client area.
    static void Click(HWND window);
    static void Click(HWND window, CPoint clientPoint);
    static CPoint CenterOf(HWND window);

    // WM_KEYDOWN, WM_CHAR when the key makes one, WM_KEYUP.
    static void PressKey(UINT virtualKey);
    static void PressKey(UINT virtualKey, bool shift, bool control);
    static void KeyDown(UINT virtualKey);
    static void KeyUp(UINT virtualKey);
    // Each character as a key press with its WM_CHAR.
    static void TypeText(std::string_view text);
    // Focuses the window first.
    static void TypeText(HWND window, std::string_view text);

    // The virtual key of a character, as a plain keyboard has it.
    static UINT VirtualKeyOf(char ch);
};
